#ifndef QUON_CORE_STREAM_IINSTREAM_H
#define QUON_CORE_STREAM_IINSTREAM_H

#include "quon/core/stream/IStreamBase.h"

namespace quon {

class ICopyCanceller;
class IOutStream;

// A stream to read from.
class IInStream : public virtual IStreamBase {
 public:
  // Copies the rest of this stream into |target| through |buffer| of
  // |bufferSize| bytes, or through a buffer of that size that the copy
  // allocates and frees when |buffer| is null. |canceller| (may be null) is
  // asked before every read. The same for every input stream but the memory
  // stream, which writes from its block (CMemoryIOStream::copyTo).
  // CInvalidArgError for a buffer size below 1, which could never move a
  // byte.
  virtual void copyTo(IOutStream* target, void* buffer, int bufferSize, ICopyCanceller* canceller);
  // Reads exactly |count| bytes; when fewer are available, the memory and
  // disk streams raise CEndOfStreamError after consuming them.
  virtual void readExact(void* buffer, int count) = 0;
  // Reads up to |count| bytes and answers how many; 0 at the end.
  virtual int read(void* buffer, int count) = 0;
  // The same as read(); every stream forwards it there.
  virtual int readBytes(void* buffer, int count) = 0;
  // Skips exactly |count| bytes, else CEndOfStreamError (as readExact).
  virtual void skipExact(int count) = 0;
  // Skips up to |count| bytes and answers how many.
  virtual int skip(int count) = 0;
  // The same as skip(); every stream forwards it there.
  virtual int skipBytes(int count) = 0;
  // True when nothing is left to read.
  virtual bool isEnd() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IINSTREAM_H
