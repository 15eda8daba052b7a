#ifndef QUON_CORE_STREAM_ISEEKABLESTREAM_H
#define QUON_CORE_STREAM_ISEEKABLESTREAM_H

#include <cstdint>

#include "quon/core/stream/IResetableStream.h"

namespace quon {

// A stream that moves to any position from 0 to its size.
class ISeekableStream : public virtual IResetableStream {
 public:
  // Moves to |offset|.
  virtual void seekFromBegin(std::int64_t offset) = 0;
  // Moves to size + |offset|; a negative offset moves back from the end.
  virtual void seekFromEnd(std::int64_t offset) = 0;
  // Moves to position + |offset|.
  virtual void seekRelative(std::int64_t offset) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISEEKABLESTREAM_H
