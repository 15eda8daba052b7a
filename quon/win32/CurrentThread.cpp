#include "quon/core/CurrentThread.h"

#include <windows.h>

#include <atomic>

namespace quon {
namespace internal {

// Stand-ins until the thread manager exists; then these forward to it.

std::uint64_t currentThreadId() { return GetCurrentThreadId(); }

void sleepOneMillisecond() { SleepEx(1, FALSE); }

namespace {

void systemSleep(unsigned milliseconds) { SleepEx(milliseconds, FALSE); }

std::atomic<SleepFunction> sleepFunction{&systemSleep};

}  // namespace

void sleepMilliseconds(unsigned milliseconds) { sleepFunction.load()(milliseconds); }

SleepFunction replaceSleepFunction(SleepFunction sleep) { return sleepFunction.exchange(sleep); }

}  // namespace internal
}  // namespace quon
