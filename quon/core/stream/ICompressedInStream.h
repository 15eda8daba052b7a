#ifndef QUON_CORE_STREAM_ICOMPRESSEDINSTREAM_H
#define QUON_CORE_STREAM_ICOMPRESSEDINSTREAM_H

#include "quon/core/stream/IInStream.h"

namespace quon {

// Marks input streams that decode what they read.
class ICompressedInStream : public virtual IInStream {};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ICOMPRESSEDINSTREAM_H
