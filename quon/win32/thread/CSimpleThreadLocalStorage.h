#ifndef QUON_WIN32_THREAD_CSIMPLETHREADLOCALSTORAGE_H
#define QUON_WIN32_THREAD_CSIMPLETHREADLOCALSTORAGE_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/core/ISimpleThreadLocalStorage.h"

namespace quon {
namespace win32 {

// One native thread-local index, allocated for the object's lifetime. When
// the system has no index left the constructor raises CError with the
// system's text ("Error allocating a thread-local index (...).").
class CSimpleThreadLocalStorage : public CObject, public virtual ISimpleThreadLocalStorage {
 public:
  CSimpleThreadLocalStorage();
  CSimpleThreadLocalStorage(const CSimpleThreadLocalStorage&) = delete;
  CSimpleThreadLocalStorage& operator=(const CSimpleThreadLocalStorage&) = delete;
  ~CSimpleThreadLocalStorage() override;

  void setValue(void* value) override;
  void* getValue() override;

 private:
  DWORD index_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CSIMPLETHREADLOCALSTORAGE_H
