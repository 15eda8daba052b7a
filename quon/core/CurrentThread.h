#ifndef QUON_CORE_CURRENTTHREAD_H
#define QUON_CORE_CURRENTTHREAD_H

#include <cstdint>

namespace quon {
namespace internal {

// What the core needs of the current thread, asked of the thread manager
// (getThreadManager: getCurrentThreadId, yield(true), sleep); after the
// manager's release at exit, of the system directly.

// The calling thread's id, widened to 64 bits.
std::uint64_t currentThreadId();

// Sleeps 1 ms, not alertable: the step of every waiting loop.
void sleepOneMillisecond();

// Sleeps |milliseconds|, not alertable, through the sleep function in place
// (by default the thread manager's sleep).
void sleepMilliseconds(unsigned milliseconds);

// Puts |sleep| in place of the default sleep for sleepMilliseconds and
// answers the one it replaces, so that a test can record the requests of a
// waiting loop instead of waiting. For tests.
using SleepFunction = void (*)(unsigned milliseconds);
SleepFunction replaceSleepFunction(SleepFunction sleep);

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_CURRENTTHREAD_H
