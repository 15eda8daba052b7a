#ifndef QUON_CORE_STREAM_IIOSTREAM_H
#define QUON_CORE_STREAM_IIOSTREAM_H

#include "quon/core/stream/IInStream.h"

namespace quon {

// A stream to read and write. It is not an IOutStream: a read-write class
// also derives from the output interfaces, and its one write(), writeAll()
// and flush() answer for both sides. Reach the output side through a cast.
class IIOStream : public virtual IInStream {
 public:
  // As IOutStream::write.
  virtual void write(const void* data, int count) = 0;
  // As IOutStream::writeAll.
  virtual int writeAll(const void* data, int count) = 0;
  // As IOutStream::flush.
  virtual void flush() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IIOSTREAM_H
