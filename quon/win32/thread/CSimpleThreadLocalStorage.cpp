#include "quon/win32/thread/CSimpleThreadLocalStorage.h"

#include "quon/win32/Win32Error.h"

namespace quon {
namespace win32 {

CSimpleThreadLocalStorage::CSimpleThreadLocalStorage() : index_(TlsAlloc()) {
  // Mend: TLS_OUT_OF_INDEXES used as an index would make every set fail
  // and every get answer null unseen: the slots built on this one would
  // lose what they hold without a word.
  if (index_ == TLS_OUT_OF_INDEXES) {
    throwWin32Error(GetLastError(), String("Error allocating a thread-local index (%ERRORDESC%)."),
                    nullptr);
  }
}

CSimpleThreadLocalStorage::~CSimpleThreadLocalStorage() { TlsFree(index_); }

void CSimpleThreadLocalStorage::setValue(void* value) { TlsSetValue(index_, value); }

void* CSimpleThreadLocalStorage::getValue() { return TlsGetValue(index_); }

}  // namespace win32
}  // namespace quon
