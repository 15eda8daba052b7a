#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "quon/core/Cast.h"
#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/stream/IDataInStream.h"
#include "quon/core/stream/IDataOutStream.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/quon/core/stream/TestURI.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::contentOf;
using testing_support::newMemoryStream;

// A memory stream over a new block holding |text|.
P<CMemoryIOStream> streamOver(const std::string& text) {
  return P<CMemoryIOStream>::adopt(new CMemoryIOStream(
      P<IMemoryBlock>::adopt(new CMemoryBlock(static_cast<int>(text.size()), text.data()))));
}

TEST(CMemoryIOStreamTest, ShortReadGivesWhatIsLeftAndReadExactRaisesAfterTakingIt) {
  P<CMemoryIOStream> stream = streamOver("0123456789");
  stream->seekFromBegin(8);
  char buffer[5] = {};
  EXPECT_EQ(stream->read(buffer, 5), 2);
  EXPECT_EQ(std::string(buffer, 2), "89");
  EXPECT_TRUE(stream->isEnd());

  stream->seekFromBegin(8);
  EXPECT_THROW(stream->readExact(buffer, 5), CEndOfStreamError);
  EXPECT_EQ(stream->getPosition(), 10);
  stream->seekFromBegin(8);
  EXPECT_THROW(stream->skipExact(5), CEndOfStreamError);
  EXPECT_EQ(stream->getPosition(), 10);
}

TEST(CMemoryIOStreamTest, SeeksAcceptZeroToTheSizeOnly) {
  struct Case {
    const char* name;
    std::function<void(CMemoryIOStream*)> seek;
    std::int64_t position;  // -1: CInvalidArgError, position kept at 3
  };
  const Case kCases[] = {
      {"from begin to the size", [](CMemoryIOStream* s) { s->seekFromBegin(10); }, 10},
      {"from begin past the size", [](CMemoryIOStream* s) { s->seekFromBegin(11); }, -1},
      {"from begin to -1", [](CMemoryIOStream* s) { s->seekFromBegin(-1); }, -1},
      {"from the end by -1", [](CMemoryIOStream* s) { s->seekFromEnd(-1); }, 9},
      {"from the end by 1", [](CMemoryIOStream* s) { s->seekFromEnd(1); }, -1},
      {"relative by 4", [](CMemoryIOStream* s) { s->seekRelative(4); }, 7},
      {"relative by -4", [](CMemoryIOStream* s) { s->seekRelative(-4); }, -1},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CMemoryIOStream> stream = streamOver("0123456789");
    stream->seekFromBegin(3);
    if (c.position < 0) {
      EXPECT_THROW(c.seek(stream.get()), CInvalidArgError);
      EXPECT_EQ(stream->getPosition(), 3);
    } else {
      c.seek(stream.get());
      EXPECT_EQ(stream->getPosition(), c.position);
    }
    ++ran;
  }
  EXPECT_EQ(ran, 7);
}

TEST(CMemoryIOStreamTest, WriteOverwritesAndExtendsAndDoublesTheRoom) {
  P<CMemoryIOStream> stream = streamOver("abcd");
  stream->seekFromBegin(2);
  stream->write("0123456789", 10);
  EXPECT_EQ(stream->getSize(), 12);
  EXPECT_EQ(contentOf(stream.get()), "ab0123456789");

  P<CMemoryIOStream> growing = newMemoryStream();
  std::string hundred(100, 'x');
  growing->write(hundred.data(), 100);
  EXPECT_EQ(growing->getMemoryBlock()->getCapacity(), 100);
  growing->write("y", 1);
  EXPECT_EQ(growing->getMemoryBlock()->getCapacity(), 200);
}

TEST(CMemoryIOStreamTest, ClosedStreamRefusesWorkButStillAnswers) {
  P<IURI> uri = testing_support::uriOf(L"file:///C:/closed.bin");
  P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(
      new CMemoryIOStream(P<IMemoryBlock>::adopt(new CMemoryBlock(4, "abcd")), uri.get()));
  stream->seekFromBegin(1);
  P<IStreamMarker> marker = stream->createMarker();
  stream->close();
  struct Case {
    const char* name;
    std::function<void(CMemoryIOStream*)> call;
  };
  char buffer[2];
  const Case kCases[] = {
      {"read", [&](CMemoryIOStream* s) { s->read(buffer, 1); }},
      {"readExact", [&](CMemoryIOStream* s) { s->readExact(buffer, 1); }},
      {"skip", [](CMemoryIOStream* s) { s->skip(1); }},
      {"write", [](CMemoryIOStream* s) { s->write("z", 1); }},
      {"writeAll", [](CMemoryIOStream* s) { s->writeAll("z", 1); }},
      {"flush", [](CMemoryIOStream* s) { s->flush(); }},
      {"createMarker", [](CMemoryIOStream* s) { s->createMarker(); }},
      {"resetToMarker", [&](CMemoryIOStream* s) { s->resetToMarker(marker.get()); }},
      {"seekFromBegin", [](CMemoryIOStream* s) { s->seekFromBegin(0); }},
      {"seekFromEnd", [](CMemoryIOStream* s) { s->seekFromEnd(0); }},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    EXPECT_THROW(c.call(stream.get()), CStreamClosedError);
    ++ran;
  }
  EXPECT_EQ(ran, 10);
  EXPECT_TRUE(stream->isClosed());
  EXPECT_EQ(stream->getPosition(), 1);
  EXPECT_EQ(stream->getSize(), 4);
  EXPECT_FALSE(stream->isEnd());
  ASSERT_TRUE(stream->getURI());
  EXPECT_TRUE(stream->getURI()->getPath()->equals(L"/C:/closed.bin", 0, -1));
  EXPECT_NE(stream->getURI().get(), uri.get());  // a clone
}

// A marker of no memory stream.
class CForeignMarker : public CObject, public virtual IStreamMarker {
 public:
  void reserved() override {}
};

TEST(CMemoryIOStreamTest, MarkersOfAnyMemoryStreamResetAndOthersAreRefused) {
  P<CMemoryIOStream> maker = streamOver("0123456789");
  maker->seekFromBegin(6);
  P<IStreamMarker> marker = maker->createMarker();
  P<CMemoryIOStream> other = streamOver("abcdefghij");
  other->resetToMarker(marker.get());
  EXPECT_EQ(other->getPosition(), 6);

  other->seekFromBegin(2);
  P<IStreamMarker> foreign = P<IStreamMarker>::adopt(new CForeignMarker);
  EXPECT_THROW(other->resetToMarker(foreign.get()), CCastError);
  EXPECT_THROW(other->resetToMarker(nullptr), CInvalidArgError);
  EXPECT_EQ(other->getPosition(), 2);
}

TEST(CMemoryIOStreamTest, EveryResetableAndSeekableInterfaceReachesTheSameOperations) {
  P<CMemoryIOStream> stream = streamOver("0123456789");
  IBase* object = stream.get();
  struct Face {
    const char* name;
    std::function<void(std::int64_t)> seek;
    std::function<P<IStreamMarker>()> mark;
  };
  ISeekableStream* plain = mustCast<ISeekableStream>(object);
  ISeekableInStream* in = mustCast<ISeekableInStream>(object);
  ISeekableOutStream* out = mustCast<ISeekableOutStream>(object);
  ISeekableIOStream* io = mustCast<ISeekableIOStream>(object);
  const Face kFaces[] = {
      {"stream", [&](std::int64_t o) { plain->seekFromBegin(o); },
       [&] { return mustCast<IResetableStream>(object)->createMarker(); }},
      {"in", [&](std::int64_t o) { in->seekFromBegin(o); },
       [&] { return mustCast<IResetableInStream>(object)->createMarker(); }},
      {"out", [&](std::int64_t o) { out->seekFromBegin(o); },
       [&] { return mustCast<IResetableOutStream>(object)->createMarker(); }},
      {"read-write", [&](std::int64_t o) { io->seekFromBegin(o); },
       [&] { return mustCast<IResetableIOStream>(object)->createMarker(); }},
  };
  int ran = 0;
  for (const Face& face : kFaces) {
    CaseLabel label(face.name);
    face.seek(ran + 1);
    EXPECT_EQ(stream->getPosition(), ran + 1);
    P<IStreamMarker> marker = face.mark();
    stream->seekFromBegin(9);
    stream->resetToMarker(marker.get());
    EXPECT_EQ(stream->getPosition(), ran + 1);
    ++ran;
  }
  EXPECT_EQ(ran, 4);
  // The output side is reached by a cast, and writes where reads read.
  mustCast<IOutStream>(object)->write("X", 1);
  stream->seekFromBegin(4);
  char c = 0;
  io->read(&c, 1);
  EXPECT_EQ(c, 'X');
}

TEST(CMemoryIOStreamTest, NegativeCountsAreRefusedAndAShrunkBlockReadsNothing) {
  P<CMemoryIOStream> stream = streamOver("0123456789");
  char buffer[4];
  EXPECT_THROW(stream->read(buffer, -1), CInvalidArgError);
  EXPECT_THROW(stream->skip(-1), CInvalidArgError);
  EXPECT_THROW(stream->write(buffer, -1), CInvalidArgError);
  EXPECT_EQ(stream->getPosition(), 0);
  EXPECT_EQ(stream->getSize(), 10);

  stream->seekFromBegin(8);
  stream->getMemoryBlock()->setSize(5);  // the supplier shrinks the shared block
  EXPECT_EQ(stream->read(buffer, 4), 0);
  EXPECT_EQ(stream->skip(4), 0);
  EXPECT_TRUE(stream->isEnd());
  EXPECT_EQ(stream->getPosition(), 8);
}

// A write beyond the end of a block its supplier shrank fills the gap with
// zero bytes, as a file does, instead of leaving what the block held there.
TEST(CMemoryIOStreamTest, AWriteBeyondAShrunkBlockFillsTheGapWithZeros) {
  struct Case {
    const char* name;
    int shrunkTo;
    int writeAt;
    std::string expected;
  } cases[] = {
      {"a gap of three", 5, 8, std::string("01234\0\0\0X", 9)},
      {"a gap of one", 7, 8, std::string("0123456\0X", 9)},
      {"a block shrunk to nothing", 0, 2, std::string("\0\0X", 3)},
      {"no gap", 8, 8, "01234567X"},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    P<CMemoryIOStream> stream = streamOver("0123456789");
    stream->seekFromBegin(c.writeAt);
    stream->getMemoryBlock()->setSize(c.shrunkTo);  // the supplier shrinks the shared block
    stream->write("X", 1);
    EXPECT_EQ(contentOf(stream.get()), c.expected);
  }
  EXPECT_GT(ran, 0);
}

TEST(CMemoryIOStreamTest, ClearEmptiesTheSharedBlockAlsoWhenClosed) {
  P<IMemoryBlock> block = P<IMemoryBlock>::adopt(new CMemoryBlock(3, "abc"));
  P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(new CMemoryIOStream(block));
  EXPECT_EQ(stream->getMemoryBlock().get(), block.get());
  stream->seekFromEnd(0);
  stream->close();
  stream->clear();
  EXPECT_EQ(block->getSize(), 0);
  EXPECT_EQ(stream->getPosition(), 0);
}

TEST(CMemoryIOStreamTest, ThreadsWritingChunksNeverInterleaveWithinOne) {
  P<CMemoryIOStream> stream = newMemoryStream();
  constexpr int kThreads = 4;
  constexpr int kChunks = 500;
  constexpr int kChunkSize = 16;
  testing_support::RunTogether(kThreads, [&](int thread) {
    char chunk[kChunkSize];
    std::memset(chunk, 'A' + thread, kChunkSize);
    for (int i = 0; i < kChunks; ++i) stream->write(chunk, kChunkSize);
  });
  std::string content = contentOf(stream.get());
  ASSERT_EQ(content.size(), static_cast<std::size_t>(kThreads * kChunks * kChunkSize));
  int torn = 0;
  int perThread[kThreads] = {};
  for (std::size_t at = 0; at < content.size(); at += kChunkSize) {
    if (content.find_first_not_of(content[at], at) < at + kChunkSize) ++torn;
    ++perThread[content[at] - 'A'];
  }
  EXPECT_EQ(torn, 0);
  for (int count : perThread) EXPECT_EQ(count, kChunks);
}

// A memory stream that also reads and writes 32-bit integers, little-endian.
class CDataStream : public CMemoryIOStream,
                    public virtual IDataInStream,
                    public virtual IDataOutStream {
 public:
  void writeInt32(std::int32_t value) override {
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    write(bytes, 4);
  }
  std::int32_t readInt32() override {
    unsigned char bytes[4];
    readExact(bytes, 4);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(value);
  }
};

TEST(MemoryBlockSerializationTest, RoundTripAndANegativeStoredSize) {
  P<CDataStream> stream = P<CDataStream>::adopt(new CDataStream);
  CMemoryBlock original(5, "bytes");
  original.serialize(stream.get());
  EXPECT_EQ(contentOf(stream.get()), std::string("\x05\0\0\0bytes", 9));
  stream->seekFromBegin(0);
  CMemoryBlock copy(2, "xx");
  EXPECT_TRUE(copy.deserialize(stream.get()));
  EXPECT_EQ(copy.compare(&original), 0);

  P<CDataStream> negative = P<CDataStream>::adopt(new CDataStream);
  negative->writeInt32(-1);
  negative->seekFromBegin(0);
  CMemoryBlock kept(2, "xx");
  EXPECT_FALSE(kept.deserialize(negative.get()));
  EXPECT_EQ(kept.getSize(), 2);
  EXPECT_EQ(std::memcmp(kept.getData(), "xx", 2), 0);
}

}  // namespace
}  // namespace quon
