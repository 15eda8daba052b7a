/*
 * Allocates a fresh slot object on each call, so values set through one never show in another.
 */
#include "quon/win32/CSimpleThreadLocalStorageFactory.h"

#include "quon/win32/CSimpleThreadLocalStorage.h"

namespace quon {
namespace win32 {

P<ISimpleThreadLocalStorage> CSimpleThreadLocalStorageFactory::create() {
  return P<ISimpleThreadLocalStorage>::adopt(new CSimpleThreadLocalStorage);
}

}  // namespace win32
}  // namespace quon
