#ifndef QUON_CORE_STREAM_CSTRINGOUTSTREAM_H
#define QUON_CORE_STREAM_CSTRINGOUTSTREAM_H

#include <cstdint>
#include <functional>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/IOutStream.h"
#include "quon/text/String.h"

namespace quon {

// Collects what is written to it and hands it out as a Latin-1 string. Its
// size is the number of bytes written so far (counted once the inner write
// has succeeded), not the room it started with. Closing only sets its flag:
// writes after close() still arrive.
//
//   P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(0));
//   out->write("hi", 2);
//   out->getString();  // "hi"
class CStringOutStream : public CObject, public virtual IOutStream {
 public:
  // Starts with room for |bufferSize| bytes, 65535 for 0.
  explicit CStringOutStream(int bufferSize);
  ~CStringOutStream() override;

  std::int64_t getPosition() override;
  std::int64_t getSize() override;
  bool isClosed() override;
  void close() override;
  P<IURI> getURI() override;

  void write(const void* data, int count) override;
  int writeAll(const void* data, int count) override;
  void flush() override;
  // As write() of |count| bytes that |fill| puts straight into the buffer
  // (CMemoryIOStream::writeInPlace).
  void writeInPlace(int count, const std::function<void(unsigned char*)>& fill);

  // The bytes written so far, as a new Latin-1 text (zero-terminated). A
  // text that fills at least half of the buffer takes the buffer over
  // instead of copying it; a later write copies it back into a buffer of
  // the stream's own.
  String getString();

 private:
  P<CMemoryIOStream> inner_;
  bool closed_;
  int written_;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_CSTRINGOUTSTREAM_H
