#ifndef QUON_CORE_IMUTEXFACTORY_H
#define QUON_CORE_IMUTEXFACTORY_H

#include "quon/core/IBase.h"
#include "quon/core/IMutex.h"
#include "quon/core/P.h"

namespace quon {

// Makes locks.
class IMutexFactory : public virtual IBase {
 public:
  // A new in-process lock.
  virtual P<IMutex> createMutex() = 0;
  // A new handle on the system-wide lock called |name|, shared with every
  // process that opens the same name.
  virtual P<IMutex> createGlobalMutex(const String& name) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_IMUTEXFACTORY_H
