#ifndef TESTS_SUPPORT_PROCESSES_H
#define TESTS_SUPPORT_PROCESSES_H

#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

// The folder of the running test program, with a trailing backslash.
std::wstring ProgramFolder();

// Runs |body| on a thread of its own and waits at most |milliseconds| for it.
// On time-out the thread is left behind (its state must not live on the
// caller's stack) and false is returned, so that a hang fails the test
// instead of the suite. A guard against hangs, never a measure of speed.
bool FinishesWithin(unsigned milliseconds, std::function<void()> body);

// Starts |threads| threads that run |body| (given the thread's number) as
// close to the same moment as possible, and waits for all of them.
void RunTogether(int threads, const std::function<void(int)>& body);

// A unique name for kernel objects of one test in this process.
std::wstring UniqueName(const wchar_t* purpose);

// A child process of a helper program beside the tests.
class ChildProcess {
 public:
  // Starts |program| (a file name in the ProgramFolder) with |arguments|
  // (already quoted).
  ChildProcess(const std::wstring& program, const std::wstring& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it still runs.
  ~ChildProcess();

  bool Started() const { return process_ != nullptr; }
  // Waits at most |milliseconds|; true when the child ended.
  bool WaitForExit(DWORD milliseconds);
  DWORD ExitCode() const;

 private:
  HANDLE process_ = nullptr;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROCESSES_H
