#ifndef QUON_CORE_MUTEXLOCK_H
#define QUON_CORE_MUTEXLOCK_H

#include "quon/core/Check.h"
#include "quon/core/IMutex.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"

namespace quon {

// Holds a lock for the scope that owns it, also while an exception unwinds.
// It keeps its own reference, so the lock outlives whatever it was taken
// from.
class MutexLock {
 public:
  // |mutex| must not be null.
  explicit MutexLock(IMutex* mutex) : mutex_(mutex) {
    QUON_DCHECK(mutex);
    mutex_->lock();
  }
  explicit MutexLock(const P<IMutex>& mutex) : MutexLock(mutex.get()) {}
  explicit MutexLock(const Mutex& mutex) : MutexLock(mutex.get().get()) {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;
  ~MutexLock() { mutex_->unlock(); }

 private:
  P<IMutex> mutex_;
};

}  // namespace quon

#endif  // QUON_CORE_MUTEXLOCK_H
