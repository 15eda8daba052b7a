/*
 * Makes a new slot on each call; the slot constructor's error passes on to the caller.
 */
#include "quon/win32/thread/CSimpleThreadLocalStorageFactory.h"

#include "quon/win32/thread/CSimpleThreadLocalStorage.h"

namespace quon {
namespace win32 {

P<ISimpleThreadLocalStorage> CSimpleThreadLocalStorageFactory::create() {
  return P<ISimpleThreadLocalStorage>::adopt(new CSimpleThreadLocalStorage);
}

}  // namespace win32
}  // namespace quon
