#ifndef QUON_CORE_STREAM_STREAMMANAGER_H
#define QUON_CORE_STREAM_STREAMMANAGER_H

#include "quon/core/P.h"
#include "quon/core/stream/IStreamFactory.h"
#include "quon/core/stream/IStreamManager.h"

namespace quon {

// The process-wide stream manager, a CStreamManager made on first use.
// The disk streams register their factory in its maker.
const P<IStreamManager>& getStreamManager();

// The process-wide manager's openInStream: an input stream for |uri| or
// CFileNotFoundError.
P<IInStream> openInStream(IURI* uri, ShareMode share);

}  // namespace quon

#endif  // QUON_CORE_STREAM_STREAMMANAGER_H
