#include "quon/core/CurrentThread.h"

#include <windows.h>

namespace quon {
namespace internal {

// Stand-ins until the thread manager exists; then these forward to it.

std::uint64_t currentThreadId() { return GetCurrentThreadId(); }

void sleepOneMillisecond() { SleepEx(1, FALSE); }

}  // namespace internal
}  // namespace quon
