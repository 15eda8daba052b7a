#ifndef TESTS_QUON_CORE_STREAM_STREAMTESTSUPPORT_H
#define TESTS_QUON_CORE_STREAM_STREAMTESTSUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/ICopyCanceller.h"
#include "quon/core/stream/IInStream.h"

namespace quon_test {

// An input stream that plays a script: each read gives the next chunk (an
// empty one gives 0 bytes), and the stream is at its end once the script is
// played. It records the count of every read.
class CScriptedSource : public quon::CObject, public virtual quon::IInStream {
 public:
  explicit CScriptedSource(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}

  std::vector<int> readCounts;

  std::int64_t getPosition() override { return 0; }
  std::int64_t getSize() override { return -1; }
  bool isClosed() override { return false; }
  void close() override {}
  quon::P<quon::IURI> getURI() override { return nullptr; }

  void readExact(void* buffer, int count) override { read(buffer, count); }
  int read(void* buffer, int count) override {
    readCounts.push_back(count);
    if (next_ >= chunks_.size()) return 0;
    const std::string& chunk = chunks_[next_++];
    chunk.copy(static_cast<char*>(buffer), chunk.size());
    return static_cast<int>(chunk.size());
  }
  int readBytes(void* buffer, int count) override { return read(buffer, count); }
  void skipExact(int) override {}
  int skip(int) override { return 0; }
  int skipBytes(int) override { return 0; }
  bool isEnd() override { return next_ >= chunks_.size(); }

 private:
  std::vector<std::string> chunks_;
  std::size_t next_ = 0;
};

// Stops the copy when asked for the (stopAfter + 1)-th time; counts the
// questions.
class CountingCanceller : public quon::ICopyCanceller {
 public:
  explicit CountingCanceller(int stopAfter) : stopAfter_(stopAfter) {}
  int asked = 0;
  bool isCopyCancelled() override { return asked++ >= stopAfter_; }

 private:
  int stopAfter_;
};

// A new empty memory stream.
inline quon::P<quon::CMemoryIOStream> newMemoryStream() {
  return quon::P<quon::CMemoryIOStream>::adopt(new quon::CMemoryIOStream);
}

// The bytes of a memory stream's block.
inline std::string contentOf(quon::CMemoryIOStream* stream) {
  quon::P<quon::IMemoryBlock> block = stream->getMemoryBlock();
  return std::string(reinterpret_cast<const char*>(block->getData()),
                     static_cast<std::size_t>(block->getSize()));
}

}  // namespace quon_test

#endif  // TESTS_QUON_CORE_STREAM_STREAMTESTSUPPORT_H
