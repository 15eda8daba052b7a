#ifndef QUON_CORE_IMUTEX_H
#define QUON_CORE_IMUTEX_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A lock, re-entrant for the thread that holds it: every lock() or
// successful tryLock() is matched by one unlock().
class IMutex : public virtual IBase {
 public:
  // Blocks until the calling thread holds the lock.
  virtual void lock() = 0;
  // Gives up one hold of the lock.
  virtual void unlock() = 0;
  // Waits at most |milliseconds| for the lock; true when it is now held.
  virtual bool tryLock(std::uint32_t milliseconds) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_IMUTEX_H
