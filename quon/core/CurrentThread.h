#ifndef QUON_CORE_CURRENTTHREAD_H
#define QUON_CORE_CURRENTTHREAD_H

#include <cstdint>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace internal {

// What the core needs of the current thread, asked of the thread manager
// (getThreadManager: getCurrentThreadId, yield(true), sleep); after the
// manager's release at exit, of the system directly.

// The calling thread's id, widened to 64 bits.
std::uint64_t currentThreadId();

// Sleeps 1 ms, not alertable: the step of every waiting loop.
void sleepOneMillisecond();

// Sleeps |milliseconds|, not alertable, through CurrentThreadCalls::current().
void sleepMilliseconds(unsigned milliseconds);

// The sleep of sleepMilliseconds, in a table that a test replaces to record
// the requests of a waiting loop instead of waiting.
struct CurrentThreadCalls {
  void (*sleep)(unsigned milliseconds);

  // The thread manager's sleep.
  static const CurrentThreadCalls& system();
  // The table of the innermost OverrideForTesting<CurrentThreadCalls>, else
  // system().
  static const CurrentThreadCalls& current() { return currentCalls<CurrentThreadCalls>(); }
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_CURRENTTHREAD_H
