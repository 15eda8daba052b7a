#ifndef QUON_CORE_STREAM_IRESETABLESTREAM_H
#define QUON_CORE_STREAM_IRESETABLESTREAM_H

#include "quon/core/P.h"
#include "quon/core/stream/IStreamBase.h"
#include "quon/core/stream/IStreamMarker.h"

namespace quon {

// A stream that can come back to a position it marked.
class IResetableStream : public virtual IStreamBase {
 public:
  // A new marker holding the current position; CStreamClosedError when
  // the stream is closed.
  virtual P<IStreamMarker> createMarker() = 0;
  // Moves to the position of |marker| through seekFromBegin. The marker is
  // cast to the stream class's own IMarker: a marker of any other class
  // raises CCastError, one of another stream of the same class is taken.
  virtual void resetToMarker(IStreamMarker* marker) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IRESETABLESTREAM_H
