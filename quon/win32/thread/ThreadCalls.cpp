#include "quon/win32/thread/ThreadCalls.h"

#include <process.h>

namespace quon {
namespace win32 {
namespace internal {

namespace {

// Imported functions have no constant address; these have, so the table is
// constant-initialised and in place before any static constructor runs.
std::uintptr_t beginThread(void* security, unsigned stackSize,
                           ThreadCalls::ThreadProcedure procedure, void* argument, unsigned flags,
                           unsigned* threadId) {
  return _beginthreadex(security, stackSize, procedure, argument, flags, threadId);
}

DWORD WINAPI sleepEx(DWORD milliseconds, BOOL alertable) {
  return SleepEx(milliseconds, alertable);
}

constexpr ThreadCalls kSystemCalls = {&beginThread, &sleepEx};

}  // namespace

const ThreadCalls& ThreadCalls::system() { return kSystemCalls; }

}  // namespace internal
}  // namespace win32
}  // namespace quon
