#ifndef QUON_CORE_STREAM_CMEMORYIOSTREAM_H
#define QUON_CORE_STREAM_CMEMORYIOSTREAM_H

#include <cstdint>
#include <functional>

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"
#include "quon/core/memory/IMemoryBlock.h"
#include "quon/core/stream/ISeekableIOStream.h"
#include "quon/core/stream/ISeekableInStream.h"
#include "quon/core/stream/ISeekableOutStream.h"
#include "quon/core/stream/ISeekableStream.h"
#include "quon/core/stream/IStreamMarker.h"

namespace quon {

class IURI;

// A seekable, resettable read-write stream over a memory block, offering
// every interface of the stream family. Its data is the block's bytes from
// 0 to the block's size; a write that reaches the block's capacity doubles
// it. The block is shared with whoever supplied it.
//
// Every operation that reads or changes the position, the flag or the
// block holds the stream's own re-entrant mutex for its whole run; the
// composed ones (readExact, skipExact, writeAll, seekRelative, seekFromEnd)
// take no lock of their own, so what they compute from is read before the
// one locking call they make. Closing only sets a flag: afterwards reads,
// skips, writes, flush, markers and seeks raise CStreamClosedError, while
// position, size, end test and URI still answer. A negative count raises
// CInvalidArgError; a position past the block's size (a block shrunk by its
// supplier) reads and skips nothing and is at the end.
//
// copyTo writes the block's bytes to the target chunk by chunk, each under
// this stream's lock (and a memory-stream target's, the two taken in one
// order for every pair), without copying them into the buffer first.
//
//   P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
//   stream->write("abc", 3);
//   stream->seekFromBegin(1);
//   char c;
//   stream->read(&c, 1);  // 'b'
class CMemoryIOStream : public CObject,
                        public virtual ISeekableIOStream,
                        public virtual ISeekableInStream,
                        public virtual ISeekableOutStream,
                        public virtual ISeekableStream {
 public:
  // The marker interface of memory streams: a position. A marker of one
  // memory stream resets any other.
  class IMarker : public virtual IStreamMarker {
   public:
    virtual std::int64_t getPosition() const = 0;
  };

  class CMarker : public CObject, public virtual IMarker {
   public:
    explicit CMarker(std::int64_t position) : position_(position) {}
    std::int64_t getPosition() const override { return position_; }
    void reserved() override {}

   private:
    const std::int64_t position_;
  };

  // The room a write leaves after the end it writes. kZeroByte keeps at
  // least one byte, so that a zero can follow the data without a growth
  // (a string output stream hands its buffer to a zero-terminated string).
  enum class Slack { kNone, kZeroByte };

  // Over |block|, or over a new empty CMemoryBlock when it is null; keeps a
  // clone of |uri| (may be null).
  explicit CMemoryIOStream(P<IMemoryBlock> block = nullptr, const IURI* uri = nullptr,
                           Slack slack = Slack::kNone);
  ~CMemoryIOStream() override;

  std::int64_t getPosition() override;
  std::int64_t getSize() override;
  bool isClosed() override;
  void close() override;
  P<IURI> getURI() override;

  // Copies the rest of the stream into |target| in chunks of |bufferSize|
  // bytes, asking |canceller| before each, as every input stream does, but
  // writes each chunk from the block itself; |buffer| is not used. A
  // subclass, or a target over the same block, copies through the buffer
  // as IInStream::copyTo does.
  void copyTo(IOutStream* target, void* buffer, int bufferSize, ICopyCanceller* canceller) override;
  void readExact(void* buffer, int count) override;
  int read(void* buffer, int count) override;
  int readBytes(void* buffer, int count) override;
  void skipExact(int count) override;
  int skip(int count) override;
  int skipBytes(int count) override;
  bool isEnd() override;

  void write(const void* data, int count) override;
  int writeAll(const void* data, int count) override;
  void flush() override;
  // As write() of |count| bytes that |fill| puts at the address it is given
  // (room for |count| bytes) instead of copying them from a buffer: for data
  // made straight into the block. |fill| runs under the stream's lock and
  // must not raise.
  void writeInPlace(int count, const std::function<void(unsigned char*)>& fill);

  P<IStreamMarker> createMarker() override;
  // A null marker raises CInvalidArgError, one of another class CCastError.
  void resetToMarker(IStreamMarker* marker) override;
  // An offset outside 0..size raises CInvalidArgError and keeps the
  // position.
  void seekFromBegin(std::int64_t offset) override;
  void seekFromEnd(std::int64_t offset) override;
  void seekRelative(std::int64_t offset) override;

  // The block itself, not a copy.
  P<IMemoryBlock> getMemoryBlock();
  // Empties the block and moves to 0, closed or not.
  void clear();

 private:
  // Under the lock: raises CStreamClosedError when closed.
  void checkOpen() const;
  // Under the lock: how many of |count| bytes lie between the position and
  // the end; CInvalidArgError for a negative count.
  int available(int count) const;
  // Under the lock: the checks and the growth of a write of |count| bytes
  // at the position; answers where the bytes go.
  unsigned char* placeWrite(int count);
  // Under the lock: the position and size after |count| bytes were put
  // where placeWrite said.
  void endWrite(int count);

  Mutex mutex_;
  P<IMemoryBlock> block_;  // never replaced
  P<IURI> uri_;
  std::int64_t position_;
  bool closed_;
  const Slack slack_;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_CMEMORYIOSTREAM_H
