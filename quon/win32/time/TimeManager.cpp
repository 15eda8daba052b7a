#include "quon/win32/time/TimeManager.h"

#include "quon/core/CurrentTime.h"
#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<ITimeManager>& getTimeManager() {
  return getSingleton<ITimeManager, &internal::makeDefaultTimeManager>();
}

namespace internal {

std::int64_t nowMillis() { return getTimeManager()->nowMillis(); }

}  // namespace internal

}  // namespace quon
