/*
 * Hands out each new lock as an IMutex pointer, so that callers need neither of the concrete
 * classes.
 */
#include "quon/win32/thread/CMutexFactory.h"

#include "quon/win32/thread/CGlobalMutexImpl.h"
#include "quon/win32/thread/CMutexImpl.h"

namespace quon {
namespace win32 {

P<IMutex> CMutexFactory::createMutex() { return P<IMutex>::adopt(new CMutexImpl); }

P<IMutex> CMutexFactory::createGlobalMutex(const String& name) {
  return P<IMutex>::adopt(new CGlobalMutexImpl(name));
}

}  // namespace win32
}  // namespace quon
