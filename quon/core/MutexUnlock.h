#ifndef QUON_CORE_MUTEXUNLOCK_H
#define QUON_CORE_MUTEXUNLOCK_H

#include "quon/core/IMutex.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"

namespace quon {

// Lets go of a lock the caller holds for the scope that owns it, and takes
// it again when the scope ends, also while an exception unwinds: the
// counterpart of MutexLock around a call out.
//
//   MutexLock lock(mutex_);
//   ...
//   {
//     MutexUnlock unlocked(mutex_);
//     worker->doWork();  // other threads may take mutex_ meanwhile
//   }
class MutexUnlock {
 public:
  explicit MutexUnlock(const Mutex& mutex) : mutex_(mutex.get()) { mutex_->unlock(); }
  MutexUnlock(const MutexUnlock&) = delete;
  MutexUnlock& operator=(const MutexUnlock&) = delete;
  ~MutexUnlock() { mutex_->lock(); }

 private:
  P<IMutex> mutex_;
};

}  // namespace quon

#endif  // QUON_CORE_MUTEXUNLOCK_H
