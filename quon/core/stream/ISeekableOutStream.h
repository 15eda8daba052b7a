#ifndef QUON_CORE_STREAM_ISEEKABLEOUTSTREAM_H
#define QUON_CORE_STREAM_ISEEKABLEOUTSTREAM_H

#include <cstdint>

#include "quon/core/stream/IResetableOutStream.h"

namespace quon {

// A seekable output stream.
class ISeekableOutStream : public virtual IResetableOutStream {
 public:
  // As ISeekableStream: a read-write object has one set for all four
  // seekable interfaces.
  virtual void seekFromBegin(std::int64_t offset) = 0;
  virtual void seekFromEnd(std::int64_t offset) = 0;
  virtual void seekRelative(std::int64_t offset) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISEEKABLEOUTSTREAM_H
