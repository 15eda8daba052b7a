#ifndef TESTS_SUPPORT_PROCESSES_H
#define TESTS_SUPPORT_PROCESSES_H

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Owners.h"

namespace testing_support {

// Runs |body| on a thread of its own and waits at most |milliseconds| for it.
// On time-out the thread is left behind (its state must not live on the
// caller's stack) and false is returned, so that a hang fails the test
// instead of the suite. A guard against hangs, never a measure of speed.
bool finishesWithin(unsigned milliseconds, std::function<void()> body);

// Starts |threads| threads that run |body| (given the thread's number) as
// close to the same moment as possible, and waits for all of them.
void runTogether(int threads, const std::function<void(int)>& body);

// A unique name for kernel objects of one test in this process.
std::wstring uniqueName(const wchar_t* purpose);

// The arguments of the program's command line (the first: the program),
// split by the system's rules; none when it cannot split them.
std::vector<std::wstring> commandLineArguments();

// Argument |index| of commandLineArguments(); empty when there are fewer.
std::wstring commandLineArgument(int index);

// Files that a child's standard output and error are written to; an empty
// path leaves that stream the test program's.
struct ChildOutput {
  std::wstring output;
  std::wstring errors;
};

// A child process of a helper program beside the tests.
class ChildProcess {
 public:
  // Starts |program| (a file name in programFolder(), or a full path) with
  // |arguments| (already quoted), its output sent where |to| says.
  ChildProcess(const std::wstring& program, const std::wstring& arguments,
               const ChildOutput& to = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills the child if it still runs.
  ~ChildProcess();

  bool started() const { return process_ != nullptr; }
  // Waits at most |milliseconds|; true when the child ended.
  bool waitForExit(DWORD milliseconds);
  DWORD exitCode() const;

 private:
  OwnedHandle process_;
};

// What a child process wrote, and how it ended.
struct ChildRun {
  bool ended = false;  // within the time given, and then with |exitCode|
  DWORD exitCode = 0;
  std::string output;
  std::string errors;
};

// Runs |program| (as ChildProcess takes it) with |arguments| for at most
// |milliseconds|, its standard output and error written to files in
// |folder| (with a trailing backslash) and read back.
ChildRun runChild(const std::wstring& program, const std::wstring& arguments,
                  const std::wstring& folder, DWORD milliseconds);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_PROCESSES_H
