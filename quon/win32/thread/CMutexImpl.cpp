/*
 * Forwards to one critical section that lives as long as the object; every successful lock or
 * tryLock needs its own unlock.
 */
#include "quon/win32/thread/CMutexImpl.h"

namespace quon {
namespace win32 {

CMutexImpl::CMutexImpl() noexcept { InitializeCriticalSection(&section_); }

CMutexImpl::~CMutexImpl() { DeleteCriticalSection(&section_); }

void CMutexImpl::lock() { EnterCriticalSection(&section_); }

void CMutexImpl::unlock() { LeaveCriticalSection(&section_); }

bool CMutexImpl::tryLock(std::uint32_t) { return TryEnterCriticalSection(&section_) != FALSE; }

}  // namespace win32
}  // namespace quon
