/*
 * Declares the factory through which callers get thread-local slots by interface alone.
 */
#ifndef QUON_WIN32_THREAD_CSIMPLETHREADLOCALSTORAGEFACTORY_H
#define QUON_WIN32_THREAD_CSIMPLETHREADLOCALSTORAGEFACTORY_H

#include "quon/core/CObject.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"

namespace quon {
namespace win32 {

// Makes CSimpleThreadLocalStorage slots.
class CSimpleThreadLocalStorageFactory : public CObject,
                                         public virtual ISimpleThreadLocalStorageFactory {
 public:
  // Each slot takes a system index of its own; raises CError when none is left.
  P<ISimpleThreadLocalStorage> create() override;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CSIMPLETHREADLOCALSTORAGEFACTORY_H
