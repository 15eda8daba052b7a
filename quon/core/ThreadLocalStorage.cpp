/*
 * Gives access to three shared thread-local-storage objects. Each getter passes getSingleton a
 * maker function as a template argument and returns a reference to the pointer held there, so
 * callers share one object and must copy the P if they need a count of their own.
 */
#include "quon/core/ThreadLocalStorage.h"

#include "quon/core/CThreadLocalStorage.h"
#include "quon/core/CThreadLocalStorageManager.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {
namespace {

P<CThreadLocalStorageManager> makeThreadLocalStorageManager() {
  return P<CThreadLocalStorageManager>::adopt(new CThreadLocalStorageManager);
}

// The new object already carries its first count; adopt takes that over instead of adding a second
// one, which would never be released.
P<IThreadLocalStorage> makeExceptionTextStorage() {
  return P<IThreadLocalStorage>::adopt(new CThreadLocalStorage);
}

}  // namespace

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory() {
  return getSingleton<ISimpleThreadLocalStorageFactory,
                      &internal::makeDefaultSimpleThreadLocalStorageFactory>();
}

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager() {
  return getSingleton<CThreadLocalStorageManager, &makeThreadLocalStorageManager>();
}

const P<IThreadLocalStorage>& getExceptionTextStorage() {
  return getSingleton<IThreadLocalStorage, &makeExceptionTextStorage>();
}

}  // namespace quon
