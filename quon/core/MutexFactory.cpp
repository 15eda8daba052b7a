#include "quon/core/MutexFactory.h"

#include "quon/win32/CMutexFactory.h"

namespace quon {

const P<IMutexFactory>& getMutexFactory() {
  static const P<IMutexFactory> factory = P<IMutexFactory>::adopt(new win32::CMutexFactory);
  return factory;
}

P<IMutex> createMutex() { return getMutexFactory()->createMutex(); }

}  // namespace quon
