#include "quon/win32/thread/CGlobalMutexImpl.h"

#include "quon/core/ErrorText.h"
#include "quon/core/errors/CException.h"
#include "quon/win32/internal/WideText.h"

namespace quon {
namespace win32 {

CGlobalMutexImpl::CGlobalMutexImpl(const String& name)
    : handle_(CreateMutexW(nullptr, FALSE, internal::WideText(name).get())), name_(name) {
  if (!handle_.isValid()) {
    throw CException(concatTexts({String("Error createing global mutex "), name_}), String());
  }
}

CGlobalMutexImpl::~CGlobalMutexImpl() = default;

DWORD CGlobalMutexImpl::wait(DWORD milliseconds) {
  DWORD result = WaitForSingleObject(handle_.get(), milliseconds);
  if (result == WAIT_ABANDONED) {
    // The wait made us the owner of the abandoned mutex; give it back and
    // queue up like everyone else.
    ReleaseMutex(handle_.get());
    result = WaitForSingleObject(handle_.get(), milliseconds);
  }
  return result;
}

void CGlobalMutexImpl::lock() {
  if (wait(INFINITE) != WAIT_OBJECT_0) {
    throw CException(concatTexts({String("Error locking global mutex "), name_}), String());
  }
}

void CGlobalMutexImpl::unlock() { ReleaseMutex(handle_.get()); }

bool CGlobalMutexImpl::tryLock(std::uint32_t milliseconds) {
  return wait(milliseconds) == WAIT_OBJECT_0;
}

}  // namespace win32
}  // namespace quon
