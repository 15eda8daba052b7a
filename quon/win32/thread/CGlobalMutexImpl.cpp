#include "quon/win32/thread/CGlobalMutexImpl.h"

#include "quon/core/ErrorText.h"
#include "quon/core/errors/CException.h"

namespace quon {
namespace win32 {

CGlobalMutexImpl::CGlobalMutexImpl(const String& name) : handle_(nullptr), name_(name) {
  String wide = String::toWCharString(name);
  handle_ = CreateMutexW(nullptr, FALSE, static_cast<const wchar_t*>(wide->getData()));
  if (!handle_) {
    throw CException(concatTexts({String("Error createing global mutex "), name_}), String());
  }
}

CGlobalMutexImpl::~CGlobalMutexImpl() { CloseHandle(handle_); }

DWORD CGlobalMutexImpl::wait(DWORD milliseconds) {
  DWORD result = WaitForSingleObject(handle_, milliseconds);
  if (result == WAIT_ABANDONED) {
    // The wait made us the owner of the abandoned mutex; give it back and
    // queue up like everyone else.
    ReleaseMutex(handle_);
    result = WaitForSingleObject(handle_, milliseconds);
  }
  return result;
}

void CGlobalMutexImpl::lock() {
  if (wait(INFINITE) != WAIT_OBJECT_0) {
    throw CException(concatTexts({String("Error locking global mutex "), name_}), String());
  }
}

void CGlobalMutexImpl::unlock() { ReleaseMutex(handle_); }

bool CGlobalMutexImpl::tryLock(std::uint32_t milliseconds) {
  return wait(milliseconds) == WAIT_OBJECT_0;
}

}  // namespace win32
}  // namespace quon
