#ifndef QUON_CORE_STREAM_ISEEKABLEINSTREAM_H
#define QUON_CORE_STREAM_ISEEKABLEINSTREAM_H

#include <cstdint>

#include "quon/core/stream/IResetableInStream.h"

namespace quon {

// A seekable input stream.
class ISeekableInStream : public virtual IResetableInStream {
 public:
  // As ISeekableStream: a read-write object has one set for all four
  // seekable interfaces.
  virtual void seekFromBegin(std::int64_t offset) = 0;
  virtual void seekFromEnd(std::int64_t offset) = 0;
  virtual void seekRelative(std::int64_t offset) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISEEKABLEINSTREAM_H
