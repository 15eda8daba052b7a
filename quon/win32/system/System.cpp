/*
 * Keys the singleton holder by interface and factory, so callers share one ISystem.
 */
#include "quon/win32/system/System.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<ISystem>& getSystem() { return getSingleton<ISystem, &internal::makeDefaultSystem>(); }

}  // namespace quon
