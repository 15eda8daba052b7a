#include "quon/core/ServiceBindings.h"

#include "quon/core/IMutexFactory.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/win32/CMutexFactory.h"
#include "quon/win32/CSimpleThreadLocalStorageFactory.h"

namespace quon {
namespace internal {

P<IMutexFactory> makeDefaultMutexFactory() {
  return P<IMutexFactory>::adopt(new win32::CMutexFactory);
}

P<ISimpleThreadLocalStorageFactory> makeDefaultSimpleThreadLocalStorageFactory() {
  return P<ISimpleThreadLocalStorageFactory>::adopt(new win32::CSimpleThreadLocalStorageFactory);
}

}  // namespace internal
}  // namespace quon
