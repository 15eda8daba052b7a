#ifndef QUON_WIN32_THREAD_THREADCALLS_H
#define QUON_WIN32_THREAD_THREADCALLS_H

#include <windows.h>

#include <cstdint>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {
namespace internal {

// The system calls of the thread classes, in one table that tests replace
// to see the arguments or to make a thread start fail, which the public
// interface cannot provoke.
struct ThreadCalls {
  using ThreadProcedure = unsigned(__stdcall*)(void*);

  std::uintptr_t (*beginThread)(void* security, unsigned stackSize, ThreadProcedure procedure,
                                void* argument, unsigned flags, unsigned* threadId);
  DWORD(WINAPI* sleepEx)(DWORD milliseconds, BOOL alertable);

  // The run time's _beginthreadex and the system's SleepEx.
  static const ThreadCalls& system();
  // The table of the innermost OverrideForTesting<ThreadCalls>, else system().
  static const ThreadCalls& current() { return quon::internal::currentCalls<ThreadCalls>(); }
};

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_THREADCALLS_H
