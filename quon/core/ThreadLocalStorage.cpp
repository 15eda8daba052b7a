#include "quon/core/ThreadLocalStorage.h"

#include "quon/core/CThreadLocalStorage.h"
#include "quon/core/CThreadLocalStorageManager.h"
#include "quon/core/Singleton.h"
#include "quon/win32/CSimpleThreadLocalStorageFactory.h"

namespace quon {
namespace {

P<ISimpleThreadLocalStorageFactory> makeSimpleThreadLocalStorageFactory() {
  return P<ISimpleThreadLocalStorageFactory>::adopt(
      new win32::CSimpleThreadLocalStorageFactory);
}

P<CThreadLocalStorageManager> makeThreadLocalStorageManager() {
  return P<CThreadLocalStorageManager>::adopt(new CThreadLocalStorageManager);
}

P<IThreadLocalStorage> makeExceptionTextStorage() {
  return P<IThreadLocalStorage>::adopt(new CThreadLocalStorage);
}

}  // namespace

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory() {
  return getSingleton<ISimpleThreadLocalStorageFactory, &makeSimpleThreadLocalStorageFactory>();
}

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager() {
  return getSingleton<CThreadLocalStorageManager, &makeThreadLocalStorageManager>();
}

const P<IThreadLocalStorage>& getExceptionTextStorage() {
  return getSingleton<IThreadLocalStorage, &makeExceptionTextStorage>();
}

}  // namespace quon
