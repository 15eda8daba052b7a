#ifndef QUON_CORE_STREAM_IOUTSTREAM_H
#define QUON_CORE_STREAM_IOUTSTREAM_H

#include "quon/core/stream/IStreamBase.h"

namespace quon {

class ICopyCanceller;
class IInStream;

// A stream to write to.
class IOutStream : public virtual IStreamBase {
 public:
  // Copies the rest of |source| into this stream, with the buffer rules of
  // IInStream::copyTo. A read that gives nothing while the source is not at
  // its end waits 100 ms and tries again, so a source that is still being
  // filled is followed until it ends or |canceller| stops the copy.
  virtual void copyFrom(IInStream* source, void* buffer, int bufferSize, ICopyCanceller* canceller);
  // Writes all |count| bytes or raises.
  virtual void write(const void* data, int count) = 0;
  // write(), then answers |count|.
  virtual int writeAll(const void* data, int count) = 0;
  // Hands buffered data on; closed memory and disk streams raise
  // CStreamClosedError.
  virtual void flush() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IOUTSTREAM_H
