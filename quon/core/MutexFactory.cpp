#include "quon/core/MutexFactory.h"

#include "quon/core/ServiceBindings.h"

namespace quon {

const P<IMutexFactory>& getMutexFactory() {
  // Never destroyed, like the global lock it makes: both stay usable by
  // exit destructors of statics made before them.
  static const P<IMutexFactory>* const factory =
      new P<IMutexFactory>(internal::makeDefaultMutexFactory());
  return *factory;
}

P<IMutex> createMutex() { return getMutexFactory()->createMutex(); }

}  // namespace quon
