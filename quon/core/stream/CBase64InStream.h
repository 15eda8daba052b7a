#ifndef QUON_CORE_STREAM_CBASE64INSTREAM_H
#define QUON_CORE_STREAM_CBASE64INSTREAM_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/memory/IMemoryManager.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/ICompressedInStream.h"

namespace quon {

// Decodes a source stream of Base64 text (see Base64.h), up to its first
// zero byte. The first read or skip reads the whole source to its end,
// waiting while a source read gives nothing, and decodes it into a working
// block; later reads take from there. readExact and skipExact read as
// read and skip: a short result raises nothing. The size is unknown (-1);
// closing, the closed state and the URI are the source's. Working blocks
// of at least 1 MiB come from the given manager or from one of its own.
//
//   P<IInStream> text = P<IInStream>::adopt(new CStringInStream("YWJj"));
//   CBase64InStream in(text);
//   char abc[3];
//   in.readExact(abc, 3);
class CBase64InStream : public CObject, public virtual ICompressedInStream {
 public:
  CBase64InStream(P<IInStream> source, P<IMemoryManager> manager = nullptr);
  ~CBase64InStream() override;

  // The bytes read and skipped so far.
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
  // The source and the decoded bytes are both at their end.
  bool isEnd() override;

 private:
  // Reads the rest of the source and decodes it in place of what is left;
  // |hint| is the count asked.
  void refill(int hint);
  // Before each take: refills when the decoded bytes are used up.
  void refillWhenEmpty(int hint);

  P<IInStream> source_;
  P<IMemoryManager> manager_;
  P<CMemoryIOStream> decoded_;
  std::int64_t position_;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_CBASE64INSTREAM_H
