#ifndef QUON_CORE_STREAM_IRESETABLEINSTREAM_H
#define QUON_CORE_STREAM_IRESETABLEINSTREAM_H

#include "quon/core/P.h"
#include "quon/core/stream/IInStream.h"
#include "quon/core/stream/IStreamMarker.h"

namespace quon {

// An input stream that can come back to a position it marked.
class IResetableInStream : public virtual IInStream {
 public:
  // As IResetableStream: a read-write object has one pair for all four
  // resettable interfaces.
  virtual P<IStreamMarker> createMarker() = 0;
  virtual void resetToMarker(IStreamMarker* marker) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IRESETABLEINSTREAM_H
