#include "quon/core/MutexFactory.h"

#include "quon/core/ServiceBindings.h"

namespace quon {

const P<IMutexFactory>& getMutexFactory() {
  // Mend: never destroyed, like the global lock it makes; released at exit,
  // as in the plain steps, neither would be usable by the exit destructors
  // of statics made before them.
  static const P<IMutexFactory>* const factory =
      new P<IMutexFactory>(internal::makeDefaultMutexFactory());
  return *factory;
}

P<IMutex> createMutex() { return getMutexFactory()->createMutex(); }

}  // namespace quon
