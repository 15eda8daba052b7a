#ifndef QUON_CORE_ISIMPLETHREADLOCALSTORAGEFACTORY_H
#define QUON_CORE_ISIMPLETHREADLOCALSTORAGEFACTORY_H

#include "quon/core/IBase.h"
#include "quon/core/ISimpleThreadLocalStorage.h"
#include "quon/core/P.h"

namespace quon {

// Makes native thread-local slots.
class ISimpleThreadLocalStorageFactory : public virtual IBase {
 public:
  // A new slot, which lives as long as the returned object; raises CError
  // when the system has no slot left.
  virtual P<ISimpleThreadLocalStorage> create() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_ISIMPLETHREADLOCALSTORAGEFACTORY_H
