/*
 * Reaches one shared stream manager through a singleton accessor tied to its maker function, and
 * opens input streams through it.
 */
#include "quon/core/stream/StreamManager.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<IStreamManager>& getStreamManager() {
  return getSingleton<IStreamManager, &internal::makeDefaultStreamManager>();
}

P<IInStream> openInStream(IURI* uri, ShareMode share) {
  return getStreamManager()->openInStream(uri, share);
}

}  // namespace quon
