#include "quon/core/stream/StreamManager.h"

#include "quon/core/Singleton.h"
#include "quon/core/stream/CStreamManager.h"

namespace quon {

namespace {

P<IStreamManager> makeStreamManager() { return P<IStreamManager>::adopt(new CStreamManager); }

}  // namespace

const P<IStreamManager>& getStreamManager() {
  return getSingleton<IStreamManager, &makeStreamManager>();
}

P<IInStream> openInStream(IURI* uri, ShareMode share) {
  return getStreamManager()->openInStream(uri, share);
}

}  // namespace quon
