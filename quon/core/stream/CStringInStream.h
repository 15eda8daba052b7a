#ifndef QUON_CORE_STREAM_CSTRINGINSTREAM_H
#define QUON_CORE_STREAM_CSTRINGINSTREAM_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/IInStream.h"

namespace quon {

// Reads a copy of a narrow text, without its terminating zero. Every
// operation forwards to an inner memory stream, except getURI, which
// answers null. It is an input stream only: no marker, no seek.
class CStringInStream : public CObject, public virtual IInStream {
 public:
  explicit CStringInStream(const char* text);
  ~CStringInStream() override;

  std::int64_t getPosition() override;
  std::int64_t getSize() override;
  bool isClosed() override;
  void close() override;
  P<IURI> getURI() override;

  void readExact(void* buffer, int count) override;
  int read(void* buffer, int count) override;
  int readBytes(void* buffer, int count) override;
  void skipExact(int count) override;
  int skip(int count) override;
  int skipBytes(int count) override;
  bool isEnd() override;

 private:
  P<CMemoryIOStream> inner_;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_CSTRINGINSTREAM_H
