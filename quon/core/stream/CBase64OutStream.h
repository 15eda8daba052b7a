#ifndef QUON_CORE_STREAM_CBASE64OUTSTREAM_H
#define QUON_CORE_STREAM_CBASE64OUTSTREAM_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/memory/IMemoryManager.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/ICryptedOutStream.h"

namespace quon {

// Collects what is written to it and, on flush, writes the Base64 text of
// everything written since it was made (see Base64.h) to the target,
// followed by one zero byte, in one write; into a CStringOutStream it
// encodes straight into the target's buffer. A flush that finds nothing
// written since the previous flush writes nothing, so a flush followed by
// the release puts the text into the target once; a write after a flush
// makes the next flush write the whole text again. Releasing it flushes
// once more and drops what that flush raises (a closed target, say): use
// flush() to see the error. Position, size, closing and the URI are the
// target's; closing encodes nothing.
//
//   P<CStringOutStream> text = P<CStringOutStream>::adopt(new CStringOutStream(0));
//   CBase64OutStream out(text);
//   out.write("abc", 3);
//   out.flush();  // text holds "YWJj" and a zero
class CBase64OutStream : public CObject, public virtual ICryptedOutStream {
 public:
  // The working block (at least 1 MiB) comes from |manager|, or from one of
  // its own when it is null.
  CBase64OutStream(P<IOutStream> target, P<IMemoryManager> manager = nullptr);
  ~CBase64OutStream() override;

  std::int64_t getPosition() override;
  std::int64_t getSize() override;
  bool isClosed() override;
  void close() override;
  P<IURI> getURI() override;

  void write(const void* data, int count) override;
  int writeAll(const void* data, int count) override;
  void flush() override;

 private:
  P<IOutStream> target_;
  P<IMemoryManager> manager_;
  P<CMemoryIOStream> buffer_;
  bool flushed_;  // nothing written since the last flush
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_CBASE64OUTSTREAM_H
