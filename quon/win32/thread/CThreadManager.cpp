/*
 * Starts threads as CThreadImpl objects and sends both kinds of sleep through the ThreadCalls
 * table, where a test's replacement sees them; the thread id is asked of the system directly.
 */
#include "quon/win32/thread/CThreadManager.h"

#include <windows.h>

#include "quon/win32/thread/CThreadImpl.h"
#include "quon/win32/thread/ThreadCalls.h"

namespace quon {
namespace win32 {

P<IThread> CThreadManager::createThread(const ThreadStart& start) {
  return P<IThread>::adopt(new CThreadImpl(start));
}

void CThreadManager::yield(bool oneMillisecond) {
  internal::ThreadCalls::current().sleepEx(oneMillisecond ? 1 : 0, FALSE);
}

void CThreadManager::sleep(std::uint32_t milliseconds) {
  internal::ThreadCalls::current().sleepEx(milliseconds, FALSE);
}

std::uint64_t CThreadManager::getCurrentThreadId() { return ::GetCurrentThreadId(); }

}  // namespace win32
}  // namespace quon
