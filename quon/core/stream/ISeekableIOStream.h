#ifndef QUON_CORE_STREAM_ISEEKABLEIOSTREAM_H
#define QUON_CORE_STREAM_ISEEKABLEIOSTREAM_H

#include <cstdint>

#include "quon/core/stream/IResetableIOStream.h"

namespace quon {

// A seekable read-write stream.
class ISeekableIOStream : public virtual IResetableIOStream {
 public:
  // As ISeekableStream: a read-write object has one set for all four
  // seekable interfaces.
  virtual void seekFromBegin(std::int64_t offset) = 0;
  virtual void seekFromEnd(std::int64_t offset) = 0;
  virtual void seekRelative(std::int64_t offset) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISEEKABLEIOSTREAM_H
