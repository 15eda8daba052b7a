#ifndef TESTS_QUON_CORE_TESTSUPPORT_H
#define TESTS_QUON_CORE_TESTSUPPORT_H

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/CObject.h"

namespace quon_test {

// A library object that counts its destructions in a counter the test owns.
class CTracked : public quon::CObject {
 public:
  explicit CTracked(std::atomic<int>* destroyed) : destroyed_(destroyed) {}
  ~CTracked() override { ++*destroyed_; }

 private:
  std::atomic<int>* destroyed_;
};

// Runs |body| on a thread of its own and waits at most |milliseconds| for it.
// On time-out the thread is left behind (its state must not live on the
// caller's stack) and false is returned, so that a hang fails the test
// instead of the suite.
bool finishesWithin(unsigned milliseconds, std::function<void()> body);

// Starts |threads| threads that run |body| (given the thread's number) as
// close to the same moment as possible, and waits for all of them.
void runTogether(int threads, const std::function<void(int)>& body);

// The folder of the running program, with a trailing backslash.
std::wstring programFolder();

// Argument |index| of the program's command line (0: the program), split by
// the system's rules; empty when there are fewer.
std::wstring commandLineArgument(int index);

// A child process of the helper program beside the tests.
class ChildProcess {
 public:
  // Starts "quon_core_test_child.exe" with |arguments| (already quoted).
  explicit ChildProcess(const std::wstring& arguments);
  // Starts |program| (a full path) with |arguments| (already quoted).
  ChildProcess(const std::wstring& program, const std::wstring& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it still runs.
  ~ChildProcess();

  bool started() const { return process_ != nullptr; }
  // Waits at most |milliseconds|; true when the child ended.
  bool waitForExit(DWORD milliseconds);
  DWORD exitCode() const;

 private:
  HANDLE process_;
};

// A unique name for kernel objects of one test in this process.
std::wstring uniqueName(const wchar_t* purpose);

}  // namespace quon_test

#endif  // TESTS_QUON_CORE_TESTSUPPORT_H
