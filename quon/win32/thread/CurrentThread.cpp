#include "quon/core/CurrentThread.h"

#include <windows.h>

#include "quon/win32/thread/ThreadManager.h"

namespace quon {
namespace internal {

// Each goes through the thread manager, made on first use. Mend: once its
// holder has been released at exit the system is called directly; the
// released accessor would raise in an exit-time destructor that reads a
// thread-local slot or waits. The manager has no state, so the answers are
// the same.

std::uint64_t currentThreadId() {
  if (isThreadManagerReleased()) return GetCurrentThreadId();
  return getThreadManager()->getCurrentThreadId();
}

void sleepOneMillisecond() {
  if (isThreadManagerReleased()) {
    SleepEx(1, FALSE);
    return;
  }
  getThreadManager()->yield(true);
}

namespace {

void threadManagerSleep(unsigned milliseconds) {
  if (isThreadManagerReleased()) {
    SleepEx(milliseconds, FALSE);
    return;
  }
  getThreadManager()->sleep(milliseconds);
}

constexpr CurrentThreadCalls kSystemCalls = {&threadManagerSleep};

}  // namespace

const CurrentThreadCalls& CurrentThreadCalls::system() { return kSystemCalls; }

void sleepMilliseconds(unsigned milliseconds) { CurrentThreadCalls::current().sleep(milliseconds); }

}  // namespace internal
}  // namespace quon
