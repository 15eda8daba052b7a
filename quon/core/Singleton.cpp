#include "quon/core/Singleton.h"

#include <cstdlib>

#include "quon/core/CurrentThread.h"
#include "quon/core/Mutex.h"
#include "quon/core/MutexLock.h"

namespace quon {

const Mutex& getSingletonMutex() {
  // Made on first use rather than as a namespace-scope object: this
  // toolchain runs static constructors of different files in reverse link
  // order, so the first library constant could come before it. The mutex
  // factory it is made with registers its exit destructor first, so at exit
  // the lock goes before the factory.
  static const Mutex lock;
  return lock;
}

void CSingletonHolder::setUp(void (*make)(CSingletonHolder&), void (*exitDestructor)()) {
  {
    // Locking before looking at the created flag lets a thread that holds
    // the lock (making another service whose maker needs this one) make
    // this object itself, instead of waiting for a thread that is blocked
    // on the lock.
    MutexLock lock(getSingletonMutex());
    if (!created_) {
      created_ = true;
      try {
        make(*this);
      } catch (...) {
        created_ = false;
        throw;
      }
      marker1_.store(kMarker1, std::memory_order_release);
      marker2_.store(kMarker2, std::memory_order_release);
      std::atexit(exitDestructor);
    }
  }
  // Only a maker that asks for its own service gets here without a
  // complete object, or a call after exit destruction.
  while (!isComplete()) internal::sleepOneMillisecond();
}

}  // namespace quon
