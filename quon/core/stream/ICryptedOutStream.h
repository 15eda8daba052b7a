#ifndef QUON_CORE_STREAM_ICRYPTEDOUTSTREAM_H
#define QUON_CORE_STREAM_ICRYPTEDOUTSTREAM_H

#include "quon/core/stream/IOutStream.h"

namespace quon {

// Marks output streams that encode what is written to them.
class ICryptedOutStream : public virtual IOutStream {};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ICRYPTEDOUTSTREAM_H
