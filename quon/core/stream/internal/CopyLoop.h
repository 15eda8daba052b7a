#ifndef QUON_CORE_STREAM_INTERNAL_COPYLOOP_H
#define QUON_CORE_STREAM_INTERNAL_COPYLOOP_H

#include "quon/core/stream/ICopyCanceller.h"
#include "quon/core/stream/IInStream.h"

namespace quon {
namespace internal {

// Raises CInvalidArgError for a copy buffer below one byte: it reads nothing
// while the source is not at its end, so the copy would never finish.
void checkCopyBufferSize(int size);

// The loop of the copies: runs |step| while |source| is not at its end and
// |canceller| (may be null) lets the copy go on. The canceller is asked
// before every step, the first one included, and only once the source is
// found not at its end.
template <class Step>
void copyUntilEnd(IInStream& source, ICopyCanceller* canceller, Step step) {
  while (!source.isEnd() && !(canceller && canceller->isCopyCancelled())) step();
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_STREAM_INTERNAL_COPYLOOP_H
