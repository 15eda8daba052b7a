/*
 * Both functions name the same interface and factory, so the release check asks about the very
 * holder getThreadManager uses.
 */
#include "quon/win32/thread/ThreadManager.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<IThreadManager>& getThreadManager() {
  return getSingleton<IThreadManager, &internal::makeDefaultThreadManager>();
}

bool isThreadManagerReleased() noexcept {
  return isSingletonReleased<IThreadManager, &internal::makeDefaultThreadManager>();
}

}  // namespace quon
