#include "quon/win32/thread/CSimpleThreadLocalStorage.h"

namespace quon {
namespace win32 {

CSimpleThreadLocalStorage::CSimpleThreadLocalStorage() noexcept : index_(TlsAlloc()) {}

CSimpleThreadLocalStorage::~CSimpleThreadLocalStorage() { TlsFree(index_); }

void CSimpleThreadLocalStorage::setValue(void* value) { TlsSetValue(index_, value); }

void* CSimpleThreadLocalStorage::getValue() { return TlsGetValue(index_); }

}  // namespace win32
}  // namespace quon
