#include "quon/core/Singleton.h"

#include <cstdlib>

#include "quon/core/CurrentThread.h"
#include "quon/core/Mutex.h"
#include "quon/core/MutexLock.h"
#include "quon/core/TypeName.h"
#include "quon/core/errors/CError.h"
#include "quon/text/String.h"

namespace quon {

const Mutex& getSingletonMutex() {
  // Mend: made on first use rather than as a namespace-scope object, as the
  // plain steps make it; this toolchain runs static constructors of
  // different files in reverse link order, so the first library constant
  // could come before it. Never destroyed: an exit destructor of it would
  // run before those of statics made earlier, which may still need it.
  static const Mutex* const lock = new Mutex;
  return *lock;
}

void CSingletonHolder::raiseReleased(const std::type_info& type) {
  throw CError(String("service used after its release: ") +
                   String::copyLatin1(demangledTypeName(type).c_str()),
               String());
}

void CSingletonHolder::setUp(void (*make)(CSingletonHolder&), void (*exitDestructor)(),
                             const std::type_info& type) {
  if (isReleased()) raiseReleased(type);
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
      if (exitDestructor) std::atexit(exitDestructor);
    }
  }
  // Only a maker that asks for its own service gets here without a
  // complete object, or a call that the exit destructor overtook.
  while (!isComplete()) {
    if (isReleased()) raiseReleased(type);
    internal::sleepOneMillisecond();
  }
}

}  // namespace quon
