#ifndef QUON_WIN32_THREAD_CMUTEXFACTORY_H
#define QUON_WIN32_THREAD_CMUTEXFACTORY_H

#include "quon/core/CObject.h"
#include "quon/core/IMutexFactory.h"

namespace quon {
namespace win32 {

// Makes critical-section locks and named kernel mutexes.
class CMutexFactory : public CObject, public virtual IMutexFactory {
 public:
  // A new CMutexImpl.
  P<IMutex> createMutex() override;
  // A new CGlobalMutexImpl; raises CException when the mutex cannot be made.
  P<IMutex> createGlobalMutex(const String& name) override;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CMUTEXFACTORY_H
