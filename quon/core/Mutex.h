#ifndef QUON_CORE_MUTEX_H
#define QUON_CORE_MUTEX_H

#include <utility>

#include "quon/core/Check.h"
#include "quon/core/IMutex.h"
#include "quon/core/P.h"

namespace quon {

// A value holding one counted lock; copies share it. Classes that need a
// lock of their own hold one and take it with MutexLock.
class Mutex {
 public:
  // A new in-process lock from the process-wide mutex factory.
  Mutex();
  // Holds |mutex|, which must not be null.
  explicit Mutex(P<IMutex> mutex) noexcept : mutex_(std::move(mutex)) { QUON_DCHECK(mutex_); }

  const P<IMutex>& get() const noexcept { return mutex_; }
  IMutex* operator->() const noexcept { return mutex_.get(); }

 private:
  P<IMutex> mutex_;
};

}  // namespace quon

#endif  // QUON_CORE_MUTEX_H
