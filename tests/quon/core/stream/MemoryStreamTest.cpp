#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "quon/core/Cast.h"
#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/stream/IDataInStream.h"
#include "quon/core/stream/IDataOutStream.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/URIs.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::contentOf;
using testing_support::CountingCanceller;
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
  // From offset 8 only 2 of the 5 bytes asked for are left. A short read is reported by its count
  // and is no error.
  EXPECT_EQ(stream->read(buffer, 5), 2);
  EXPECT_EQ(std::string(buffer, 2), "89");
  EXPECT_TRUE(stream->isEnd());

  stream->seekFromBegin(8);
  // The two bytes left are consumed before the error is raised, so the position ends at 10 and not
  // at 8. A caller that catches the error must seek back before it tries again; skipExact follows
  // the same rule.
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
  // Starting at 2, the ten bytes replace "cd" and go on past the old end, which makes the size 2 +
  // 10 = 12.
  stream->write("0123456789", 10);
  EXPECT_EQ(stream->getSize(), 12);
  EXPECT_EQ(contentOf(stream.get()), "ab0123456789");

  P<CMemoryIOStream> growing = newMemoryStream();
  std::string hundred(100, 'x');
  // The first write leaves room for exactly 100 bytes. The next byte needs 101, and the capacity
  // goes to 2 * 100 = 200 rather than to 101, which keeps many small writes from reallocating each
  // time.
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
  // A marker stands for an offset and is not tied to the stream that made it: 6 taken in one
  // stream becomes position 6 in the other.
  other->resetToMarker(marker.get());
  EXPECT_EQ(other->getPosition(), 6);

  other->seekFromBegin(2);
  P<IStreamMarker> foreign = P<IStreamMarker>::adopt(new CForeignMarker);
  // The foreign marker fails at the cast and null at the argument check. Both happen before the
  // position moves, so it stays at 2.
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
  // Position 8 now lies beyond the size 5. The difference of -3 must count as nothing left and not
  // as a length, and the end test must hold for any position at or past the size. The position
  // itself is not pulled back.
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
  // The stream works on the very block it was given, which is why clearing the stream can be
  // observed through the block.
  EXPECT_EQ(stream->getMemoryBlock().get(), block.get());
  stream->seekFromEnd(0);
  stream->close();
  // Unlike the operations that a closed stream refuses, clear() goes through, and it takes the
  // position from 3 back to 0.
  stream->clear();
  EXPECT_EQ(block->getSize(), 0);
  EXPECT_EQ(stream->getPosition(), 0);
}

TEST(CMemoryIOStreamTest, ThreadsWritingChunksNeverInterleaveWithinOne) {
  P<CMemoryIOStream> stream = newMemoryStream();
  constexpr int kThreads = 4;
  constexpr int kChunks = 500;
  constexpr int kChunkSize = 16;
  testing_support::runTogether(kThreads, [&](int thread) {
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

// A memory-stream target that records the count of every write.
class CRecordingTarget : public CMemoryIOStream {
 public:
  std::vector<int> writeCounts;
  void write(const void* data, int count) override {
    writeCounts.push_back(count);
    CMemoryIOStream::write(data, count);
  }
};

// An output stream of another kind that keeps what it is given.
class CStringTarget : public CObject, public virtual IOutStream {
 public:
  std::string bytes;
  std::vector<int> writeCounts;
  std::int64_t getPosition() override { return static_cast<std::int64_t>(bytes.size()); }
  std::int64_t getSize() override { return static_cast<std::int64_t>(bytes.size()); }
  bool isClosed() override { return false; }
  void close() override {}
  P<IURI> getURI() override { return nullptr; }
  void write(const void* data, int count) override {
    writeCounts.push_back(count);
    bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
  }
  int writeAll(const void* data, int count) override {
    write(data, count);
    return count;
  }
  void flush() override {}
};

TEST(CMemoryIOStreamTest, CopyToWritesTheRestInChunksStraightFromTheBlock) {
  struct Case {
    const char* name;
    int start;
    int bufferSize;
    int stopAfter;  // chunks before the canceller stops the copy
    std::vector<int> writes;
    int asked;  // questions to the canceller
  };
  const Case kCases[] = {
      {"the rest from the position", 3, 3, 100, {3, 3, 1}, 3},
      {"one chunk larger than the rest", 0, 64, 100, {10}, 1},
      {"stopped after two chunks", 0, 2, 2, {2, 2}, 3},
      {"stopped at once", 0, 2, 0, {}, 1},
      {"at the end", 10, 4, 100, {}, 0},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    const std::string copied =
        std::string("0123456789")
            .substr(static_cast<std::size_t>(c.start),
                    static_cast<std::size_t>(std::accumulate(c.writes.begin(), c.writes.end(), 0)));
    P<CMemoryIOStream> source = streamOver("0123456789");
    source->seekFromBegin(c.start);
    P<CRecordingTarget> memoryTarget = P<CRecordingTarget>::adopt(new CRecordingTarget);
    CountingCanceller toMemory(c.stopAfter);
    std::string buffer(64, '#');
    source->copyTo(memoryTarget.get(), &buffer[0], c.bufferSize, &toMemory);
    EXPECT_EQ(memoryTarget->writeCounts, c.writes);
    EXPECT_EQ(contentOf(memoryTarget.get()), copied);
    EXPECT_EQ(toMemory.asked, c.asked);
    EXPECT_EQ(source->getPosition(), c.start + static_cast<int>(copied.size()));
    // The bytes went from the block to the target, not through the buffer.
    EXPECT_EQ(buffer, std::string(64, '#'));

    source->seekFromBegin(c.start);
    P<CStringTarget> otherTarget = P<CStringTarget>::adopt(new CStringTarget);
    CountingCanceller toOther(c.stopAfter);
    source->copyTo(otherTarget.get(), nullptr, c.bufferSize, &toOther);
    EXPECT_EQ(otherTarget->writeCounts, c.writes);
    EXPECT_EQ(otherTarget->bytes, copied);
    EXPECT_EQ(toOther.asked, c.asked);
    ++ran;
  }
  EXPECT_EQ(ran, 5);
}

TEST(CMemoryIOStreamTest, CopyToRefusesAClosedStreamWithBytesLeftAndATooSmallBuffer) {
  P<CMemoryIOStream> closed = streamOver("abc");
  closed->close();
  P<CStringTarget> target = P<CStringTarget>::adopt(new CStringTarget);
  CountingCanceller canceller(100);
  EXPECT_THROW(closed->copyTo(target.get(), nullptr, 4, &canceller), CStreamClosedError);
  EXPECT_EQ(canceller.asked, 1);
  EXPECT_TRUE(target->writeCounts.empty());
  closed->clear();
  EXPECT_NO_THROW(closed->copyTo(target.get(), nullptr, 4, nullptr));

  int ran = 0;
  for (int size : {0, -1}) {
    CaseLabel label(size);
    P<CMemoryIOStream> empty = newMemoryStream();
    EXPECT_THROW(empty->copyTo(target.get(), nullptr, size, nullptr), CInvalidArgError);
    ++ran;
  }
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(target->writeCounts.empty());
}

// A memory stream that counts its reads.
class CCountingReads : public CMemoryIOStream {
 public:
  using CMemoryIOStream::CMemoryIOStream;
  int reads = 0;
  int read(void* buffer, int count) override {
    ++reads;
    return CMemoryIOStream::read(buffer, count);
  }
};

TEST(CMemoryIOStreamTest, CopyToOfASubclassOrIntoItsOwnBlockGoesThroughTheBuffer) {
  P<CCountingReads> counting = P<CCountingReads>::adopt(
      new CCountingReads(P<IMemoryBlock>::adopt(new CMemoryBlock(10, "0123456789"))));
  P<CStringTarget> target = P<CStringTarget>::adopt(new CStringTarget);
  char buffer[4];
  counting->copyTo(target.get(), buffer, sizeof buffer, nullptr);
  EXPECT_EQ(counting->reads, 3);
  EXPECT_EQ(target->bytes, "0123456789");
  EXPECT_EQ(std::string(buffer, 2), "89");

  // Into itself: each chunk is read, then written at the position after it;
  // the first write grows the block.
  P<CMemoryIOStream> self = streamOver("0123456789");
  self->copyTo(self.get(), nullptr, 8, nullptr);
  EXPECT_EQ(contentOf(self.get()), "0123456701234567");

  // Into a second stream over the same block, at its end, for one chunk.
  P<CMemoryIOStream> source = streamOver("0123456789");
  P<CMemoryIOStream> sharing =
      P<CMemoryIOStream>::adopt(new CMemoryIOStream(source->getMemoryBlock()));
  sharing->seekFromEnd(0);
  CountingCanceller oneChunk(1);
  source->copyTo(sharing.get(), nullptr, 10, &oneChunk);
  EXPECT_EQ(contentOf(source.get()), "01234567890123456789");
}

TEST(CMemoryIOStreamTest, CopiesBetweenTwoStreamsInOppositeDirectionsFinish) {
  P<CMemoryIOStream> streams[2] = {streamOver(std::string(256, 'a')),
                                   streamOver(std::string(256, 'b'))};
  EXPECT_TRUE(testing_support::finishesWithin(30000, [streams] {
    testing_support::runTogether(2, [&streams](int thread) {
      CMemoryIOStream* source = streams[thread].get();
      CMemoryIOStream* target = streams[1 - thread].get();
      for (int i = 0; i < 200; ++i) {
        source->seekFromBegin(0);
        // One byte a chunk: many turns at holding both locks.
        source->copyTo(target, nullptr, 1, nullptr);
      }
    });
  }));
}

TEST(CMemoryIOStreamTest, WriteInPlaceIsAWriteOfTheBytesItPuts) {
  struct Case {
    const char* name;
    int start;
    int shrinkTo;  // the size the supplier gives the block after the seek; -1 none
    std::string bytes;
    std::string content;
    int capacity;
  };
  const Case kCases[] = {
      {"overwrites and extends", 2, -1, "0123456789", "ab0123456789", 12},
      {"reaching the room doubles it", 4, -1, "x", "abcdx", 8},
      {"nothing at the end", 4, -1, "", "abcd", 8},
      {"past a shrunk block, after zeros", 4, 2, "x", std::string("ab\0\0x", 5), 5},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CMemoryIOStream> written = streamOver("abcd");
    P<CMemoryIOStream> placed = streamOver("abcd");
    for (CMemoryIOStream* stream : {written.get(), placed.get()}) {
      stream->seekFromBegin(c.start);
      if (c.shrinkTo >= 0) stream->getMemoryBlock()->setSize(c.shrinkTo);
    }
    written->write(c.bytes.data(), static_cast<int>(c.bytes.size()));
    placed->writeInPlace(static_cast<int>(c.bytes.size()), [&c](unsigned char* at) {
      std::memcpy(at, c.bytes.data(), c.bytes.size());
    });
    for (CMemoryIOStream* stream : {written.get(), placed.get()}) {
      EXPECT_EQ(contentOf(stream), c.content);
      EXPECT_EQ(stream->getPosition(), c.start + static_cast<int>(c.bytes.size()));
      EXPECT_EQ(stream->getMemoryBlock()->getCapacity(), c.capacity);
    }
    ++ran;
  }
  EXPECT_EQ(ran, 4);

  int fills = 0;
  const auto fill = [&fills](unsigned char*) { ++fills; };
  P<CMemoryIOStream> stream = streamOver("abcd");
  EXPECT_THROW(stream->writeInPlace(-1, fill), CInvalidArgError);
  stream->close();
  EXPECT_THROW(stream->writeInPlace(1, fill), CStreamClosedError);
  EXPECT_EQ(fills, 0);
  EXPECT_EQ(contentOf(stream.get()), "abcd");
}

TEST(CMemoryIOStreamTest, ZeroByteSlackLeavesRoomAfterEveryWrite) {
  struct Case {
    const char* name;
    CMemoryIOStream::Slack slack;
    int firstCapacity;
  };
  const Case kCases[] = {
      {"none", CMemoryIOStream::Slack::kNone, 100},
      {"zero byte", CMemoryIOStream::Slack::kZeroByte, 101},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CMemoryIOStream> stream =
        P<CMemoryIOStream>::adopt(new CMemoryIOStream(nullptr, nullptr, c.slack));
    std::string hundred(100, 'x');
    stream->write(hundred.data(), 100);
    EXPECT_EQ(stream->getMemoryBlock()->getCapacity(), c.firstCapacity);
    stream->write(hundred.data(), 1);
    EXPECT_EQ(stream->getMemoryBlock()->getCapacity(), 200);
    EXPECT_EQ(stream->getSize(), 101);
    ++ran;
  }
  EXPECT_EQ(ran, 2);
}

// A memory stream that also reads and writes 32-bit integers, little-endian.
class CDataStream : public CMemoryIOStream,
                    public virtual IDataInStream,
                    public virtual IDataOutStream {
 public:
  // Byte i takes bits 8 * i and up, so 5 is written as 05 00 00 00. All four bytes go out in one
  // write.
  void writeInt32(std::int32_t value) override {
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    write(bytes, 4);
  }
  std::int32_t readInt32() override {
    unsigned char bytes[4];
    readExact(bytes, 4);
    std::uint32_t value = 0;
    // Each byte is widened to an unsigned 32-bit value before the shift, because shifting a high
    // byte by 24 as an int could reach the sign bit. Four FF bytes give 0xFFFFFFFF, which the cast
    // turns back into -1.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(value);
  }
};

TEST(MemoryBlockSerializationTest, RoundTripAndANegativeStoredSize) {
  P<CDataStream> stream = P<CDataStream>::adopt(new CDataStream);
  CMemoryBlock original(5, "bytes");
  original.serialize(stream.get());
  // The stored form is the size in four bytes followed by the content. The length 9 is given
  // because the literal contains zero bytes, at which a plain C string would end.
  EXPECT_EQ(contentOf(stream.get()), std::string("\x05\0\0\0bytes", 9));
  stream->seekFromBegin(0);
  // The copy starts with another size and other bytes, so a deserialize that changes nothing would
  // be noticed.
  CMemoryBlock copy(2, "xx");
  EXPECT_TRUE(copy.deserialize(stream.get()));
  EXPECT_EQ(copy.compare(&original), 0);

  P<CDataStream> negative = P<CDataStream>::adopt(new CDataStream);
  negative->writeInt32(-1);
  negative->seekFromBegin(0);
  CMemoryBlock kept(2, "xx");
  // A negative size is answered with false and not with an error, and the block keeps its old size
  // and bytes.
  EXPECT_FALSE(kept.deserialize(negative.get()));
  EXPECT_EQ(kept.getSize(), 2);
  EXPECT_EQ(std::memcmp(kept.getData(), "xx", 2), 0);
}

}  // namespace
}  // namespace quon
