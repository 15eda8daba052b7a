/*
 * Checks memory blocks and the manager that pools them. A plain block owns a buffer of exactly the
 * size it needs, or reads one that belongs to someone else. A pooled block comes from a manager,
 * has a capacity that is a power of two, and returns to the manager when its last pointer goes. It
 * grows by trading buffers with another pooled block, so many tests watch addresses, old bytes and
 * the cached size to see where a buffer went.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "quon/core/errors/CCastError.h"
#include "quon/core/memory/CCachedMemoryBlock.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/memory/CMemoryManager.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"

namespace quon {
namespace {

std::string bytesOf(const IMemoryBlock& block) {
  return std::string(reinterpret_cast<const char*>(block.getData()),
                     static_cast<std::size_t>(block.getSize()));
}

// Stores the characters without the terminating zero, so the size equals the text's length.
void setText(IMemoryBlock* block, const char* text) {
  block->set(text, static_cast<int>(std::strlen(text)));
}

// In these tests class n holds buffers of 2 to the power n + 1 bytes: class 6 has 128, class 7 has
// 256. A waiting block counts for half its buffer in getCachedSize(), hence 64 for class 6.
P<IMemoryManager> newManager(int classCount = CMemoryManager::kLibraryClassCount) {
  return P<IMemoryManager>::adopt(new CMemoryManager(classCount));
}

TEST(CMemoryBlockTest, ConstructorCopiesTheGivenBytesIntoAnExactBuffer) {
  CMemoryBlock copied(3, "abc");
  EXPECT_EQ(bytesOf(copied), "abc");
  EXPECT_EQ(copied.getCapacity(), 3);
  CMemoryBlock empty;
  // A block of size zero has no buffer, so its data pointer must not be read.
  EXPECT_EQ(empty.getData(), nullptr);
  EXPECT_EQ(empty.getCapacity(), 0);
  EXPECT_EQ(CMemoryBlock::create(7)->getSize(), 7);
}

TEST(CMemoryBlockTest, GrowsToExactlyTheSizeAskedAndShrinksOnReallocate) {
  CMemoryBlock block(10, "0123456789");
  block.append("abcde", 5);
  // 10 + 5 bytes with no spare room, so another append would have to allocate again.
  EXPECT_EQ(block.getCapacity(), 15);
  EXPECT_EQ(bytesOf(block), "0123456789abcde");
  block.reallocate(4);
  EXPECT_EQ(block.getSize(), 4);
  EXPECT_EQ(block.getCapacity(), 4);
  EXPECT_EQ(bytesOf(block), "0123");
}

TEST(CMemoryBlockTest, CompareAndStartsWith) {
  // When one block is the start of the other, compare gives the difference of the sizes, 3 - 5 =
  // -2. Otherwise the first differing byte decides, taken as unsigned: as a signed char 0x80 would
  // be -128 and sort below 0x7F. An empty block is a start of any block, itself included.
  struct Case {
    const char* name;
    std::vector<unsigned char> self, other;
    int compare;
    bool startsWith;
  };
  const Case kCases[] = {
      {"sizes 3 and 5", {1, 2, 3}, {1, 2, 3, 4, 5}, -2, false},
      {"sizes 5 and 3", {1, 2, 3, 4, 5}, {1, 2, 3}, 2, true},
      {"first difference compared unsigned", {1, 0x80}, {1, 0x7F}, 1, false},
      {"smaller byte", {0x7F}, {0x80}, -1, false},
      {"equal", {9, 9}, {9, 9}, 0, true},
      {"empty other", {1}, {}, 1, true},
      {"both empty", {}, {}, 0, true},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    testing_support::CaseLabel label(c.name);
    CMemoryBlock self(static_cast<int>(c.self.size()), c.self.data());
    CMemoryBlock other(static_cast<int>(c.other.size()), c.other.data());
    EXPECT_EQ(self.compare(&other), c.compare);
    EXPECT_EQ(self.startsWith(&other), c.startsWith);
    ++ran;
  }
  EXPECT_EQ(ran, 7);
}

TEST(CMemoryBlockTest, RemoveRangeAndFill) {
  CMemoryBlock block(4, "\x01\x02\x03\x04");
  // Takes out the bytes at positions 1 and 2 and closes the gap; the fill that follows then covers
  // the two bytes left.
  block.removeRange(1, 2);
  EXPECT_EQ(bytesOf(block), "\x01\x04");
  block.fill(0x7A);
  EXPECT_EQ(bytesOf(block), "zz");
}

// A block copied into itself: growing must not free or pool the source
// before the copy has read it, and overlapping bytes move correctly.
TEST(MemoryBlockSelfCopyTest, AppendingTheBlockToItselfDoublesIt) {
  P<IMemoryManager> manager = newManager();
  struct Case {
    const char* name;
    P<IMemoryBlock> block;
  };
  Case cases[] = {
      {"plain block at full capacity", CMemoryBlock::create(0)},
      {"pooled block at full capacity", manager->getBlock(16)},
  };
  for (Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    // The 16 bytes fill only half of the pooled block, whose capacity is 32. The loop below adds
    // plus signs up to the brim, so the append that follows has to grow.
    setText(c.block.get(), "0123456789abcdef");
    while (c.block->getSize() < c.block->getCapacity()) c.block->append("+", 1);
    std::string before = bytesOf(*c.block);
    // The source pointer is the block's own buffer, which growing replaces. The old buffer has to
    // stay readable until its bytes are copied.
    c.block->append(c.block->getData(), c.block->getSize());
    EXPECT_EQ(bytesOf(*c.block), before + before);
  }
}

TEST(MemoryBlockSelfCopyTest, SetFromInsideTheBlockMovesOverlappingBytes) {
  P<IMemoryManager> manager = newManager();
  P<IMemoryBlock> blocks[] = {CMemoryBlock::create(0), manager->getBlock(5)};
  for (const P<IMemoryBlock>& block : blocks) {
    setText(block.get(), "01234");
    // Moves bytes 2 to 4 to positions 0 to 2. Position 2 is both read and written, so the copy
    // must allow for overlap.
    block->set(block->getData() + 2, 3);
    EXPECT_EQ(bytesOf(*block), "234");
  }
}

TEST(CMemoryBlockTest, BorrowedBufferIsCopiedAtTheFirstChangeThatNeedsOwnership) {
  char outside[] = "abcd";
  std::atomic<int> ownerDestroyed{0};
  P<CMemoryBlock> block = CMemoryBlock::borrow(
      outside, 4, P<IBase>::adopt(new testing_support::CTracked(&ownerDestroyed)));
  EXPECT_EQ(static_cast<void*>(block->getData()), static_cast<void*>(outside));
  // The block must copy the bytes before it writes, or the x's would land in the caller's array.
  block->fill('x');
  EXPECT_STREQ(outside, "abcd");
  EXPECT_EQ(bytesOf(*block), "xxxx");
  // With a buffer of its own the block no longer needs the owner and lets it go, although the
  // block itself lives on.
  EXPECT_EQ(ownerDestroyed.load(), 1);
}

// Frees a buffer handed over by a block, and counts its destruction.
class CBufferKeeper : public CObject {
 public:
  CBufferKeeper(void* buffer, std::atomic<int>* destroyed)
      : buffer_(buffer), destroyed_(destroyed) {}
  // Runs when the block drops its pointer. From the handing over on, only the keeper may free the
  // buffer; if the block did so too, it would be freed twice.
  ~CBufferKeeper() override {
    ::operator delete(buffer_);
    ++*destroyed_;
  }

 private:
  void* buffer_;
  std::atomic<int>* destroyed_;
};

TEST(CMemoryBlockTest, AHandedOverBufferIsReadUntilTheFirstGrowthAndThenLeftToItsKeeper) {
  P<CMemoryBlock> block = CMemoryBlock::create(8);
  setText(block.get(), "abcd");
  unsigned char* buffer = block->getData();
  std::atomic<int> keeperDestroyed{0};
  block->handOverBuffer(P<IBase>::adopt(new CBufferKeeper(buffer, &keeperDestroyed)));
  EXPECT_EQ(block->getData(), buffer);
  // The block was made with 8 bytes but now counts just the 4 in use, so a single further byte
  // forces it to a new buffer.
  EXPECT_EQ(block->getCapacity(), 4);
  EXPECT_EQ(bytesOf(*block), "abcd");
  EXPECT_EQ(keeperDestroyed.load(), 0);

  block->append("e", 1);
  EXPECT_NE(block->getData(), buffer);
  EXPECT_EQ(bytesOf(*block), "abcde");
  // The block copied its bytes first and then released the keeper, which freed the old buffer.
  EXPECT_EQ(keeperDestroyed.load(), 1);
}

// The capacity is strictly above the size: 127 would fit in 128, but 128 itself already takes 256.
TEST(CMemoryManagerTest, CapacityIsTheNextPowerOfTwoAboveTheSize) {
  struct Case {
    int size;
    int capacity;
  };
  const Case kCases[] = {{1, 2}, {2, 4}, {3, 4}, {100, 128}, {128, 256}, {1000, 1024}};
  P<IMemoryManager> manager = newManager();
  int ran = 0;
  for (const Case& c : kCases) {
    testing_support::CaseLabel label(c.size);
    P<IMemoryBlock> block = manager->getBlock(c.size);
    EXPECT_EQ(block->getCapacity(), c.capacity);
    EXPECT_EQ(block->getSize(), c.size);
    EXPECT_NE(dynamic_cast<CCachedMemoryBlock*>(block.get()), nullptr);
    ++ran;
  }
  EXPECT_EQ(ran, 6);
}

TEST(CMemoryManagerTest, BeyondTheLargestClassBlocksArePlainAndPooledOnesCannotGrowThere) {
  P<IMemoryManager> manager = newManager(4);
  // Four classes end at a capacity of 16, which has to be above the size, so 16 bytes already come
  // as a plain block of exactly that capacity.
  P<IMemoryBlock> plain = manager->getBlock(16);
  EXPECT_EQ(dynamic_cast<CCachedMemoryBlock*>(plain.get()), nullptr);
  EXPECT_EQ(plain->getCapacity(), 16);

  P<IMemoryBlock> pooled = manager->getBlock(8);
  setText(pooled.get(), "class 3 block");
  const unsigned char* data = pooled->getData();
  // Growth needs a pooled block to trade with, and there is none of 17 bytes or more here. The
  // error comes before the block is touched, as the next checks show.
  EXPECT_THROW(pooled->setSize(17), CCastError);
  EXPECT_EQ(pooled->getData(), data);
  EXPECT_EQ(pooled->getCapacity(), 16);
  EXPECT_EQ(bytesOf(*pooled), "class 3 block");
  EXPECT_EQ(manager->getCachedSize(), 0u);
}

TEST(CMemoryManagerTest, ReleasedBlockIsReusedWithItsBytesForEverySizeOfItsClass) {
  P<IMemoryManager> manager = newManager();
  P<IMemoryBlock> block = manager->getBlock(100);
  setText(block.get(), "kept");
  // A raw pointer, so that it doesn't count as a holder and the next line really releases the
  // block.
  IMemoryBlock* first = block.get();
  block = nullptr;
  EXPECT_EQ(manager->getCachedSize(), 64u);

  // The smallest and the largest size of class 6; both must get the block that was made for 100
  // bytes.
  for (int size : {64, 127}) {
    testing_support::CaseLabel label(size);
    block = manager->getBlock(size);
    EXPECT_EQ(block.get(), first);
    EXPECT_EQ(block->getSize(), size);
    // A reused block is not cleared, so whoever takes one must write its bytes before reading
    // them.
    EXPECT_EQ(std::memcmp(block->getData(), "kept", 4), 0);
    EXPECT_EQ(manager->getCachedSize(), 0u);
    block = nullptr;
    EXPECT_EQ(manager->getCachedSize(), 64u);
  }
}

TEST(CMemoryManagerTest, PurgeFreesEveryPooledBlock) {
  P<IMemoryManager> manager = newManager();
  {
    P<IMemoryBlock> a = manager->getBlock(100);
    P<IMemoryBlock> b = manager->getBlock(100);
    P<IMemoryBlock> c = manager->getBlock(5);
  }
  // The block of 5 bytes has a capacity of 8 and counts for 4.
  EXPECT_EQ(manager->getCachedSize(), 64u + 64u + 4u);
  manager->purge();
  EXPECT_EQ(manager->getCachedSize(), 0u);
  // Nothing is left to reuse: the block is new (count 1 from its maker, not
  // revived from 0) and taking it changes no cached size.
  P<IMemoryBlock> fresh = manager->getBlock(100);
  EXPECT_EQ(manager->getCachedSize(), 0u);
  EXPECT_EQ(dynamic_cast<CReferencable*>(fresh.get())->referenceCount(), 1);
}

TEST(CMemoryManagerTest, GrowingPooledBlockTradesBuffersAndKeepsIdentitySizeAndBytes) {
  P<IMemoryManager> manager = newManager();
  P<IMemoryBlock> block = manager->getBlock(100);
  IMemoryBlock* identity = block.get();
  for (int i = 0; i < 100; ++i) block->getData()[i] = static_cast<unsigned char>(i);
  // 200 doesn't fit in 128, so the block moves to class 7. Only the buffer changes; pointers to
  // the block stay valid, those to its old data do not.
  block->setSize(200);
  EXPECT_EQ(block.get(), identity);
  EXPECT_EQ(block->getSize(), 200);
  EXPECT_EQ(block->getCapacity(), 256);
  EXPECT_EQ(dynamic_cast<CCachedMemoryBlock*>(block.get())->getSizeClass(), 7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(block->getData()[i], i);
  // The old 128-byte buffer waits in class 6.
  EXPECT_EQ(manager->getCachedSize(), 64u);
  EXPECT_EQ(manager->getBlock(64)->getCapacity(), 128);
}

// A block and its first buffer share one allocation; after a trade each
// buffer lives on in the other block, past the purge of the block it was
// made with.
TEST(CMemoryManagerTest, ATradedBufferOutlivesThePurgeOfTheBlockItWasMadeWith) {
  P<IMemoryManager> manager = newManager();
  P<IMemoryBlock> block = manager->getBlock(100);
  block->setSize(200);  // takes a new class 7 block's buffer; that block waits in class 6
  for (int i = 0; i < 200; ++i) block->getData()[i] = static_cast<unsigned char>(i);
  // Ends the block waiting in class 6, with which the buffer now in use was allocated. That memory
  // has to last as long as block reads it.
  manager->purge();
  // Whatever was freed is handed out again and written over.
  std::vector<P<IMemoryBlock>> others;
  for (int i = 0; i < 1000; ++i) {
    others.push_back(manager->getBlock(200));
    // Writes the full capacity of 256, not just the 200 bytes in use, so reused memory is
    // overwritten to its end.
    std::memset(others.back()->getData(), 0xEE, 256);
  }
  for (int i = 0; i < 200; ++i) ASSERT_EQ(block->getData()[i], static_cast<unsigned char>(i));
  block = nullptr;
  others.clear();
  manager->purge();
  EXPECT_EQ(manager->getCachedSize(), 0u);
}

// Two threads take, grow and give back blocks of the same classes while
// one of them purges now and then: no block is handed out twice, and bytes
// survive every trade of buffers.
TEST(CMemoryManagerTest, TwoThreadsTakeGrowAndGiveBackBlocksWhilePurgesRun) {
  P<IMemoryManager> manager = newManager();
  constexpr int kRounds = 3000;
  std::atomic<int> clashes{0};
  testing_support::runTogether(2, [&](int thread) {
    const unsigned char stamp = static_cast<unsigned char>(thread + 1);
    for (int round = 0; round < kRounds; ++round) {
      // The sizes run from 64 to 127, all of class 6, so both threads compete for the same pooled
      // blocks.
      P<IMemoryBlock> block = manager->getBlock(64 + round % 64);
      std::memset(block->getData(), stamp, 64);
      // Every third round trades buffers with class 7; the 64 stamped bytes must come along.
      if (round % 3 == 0) block->setSize(200);
      for (int i = 0; i < 64; ++i) {
        if (block->getData()[i] != stamp) ++clashes;
      }
      block = nullptr;
      if (thread == 1 && round % 7 == 0) manager->purge();
    }
  });
  EXPECT_EQ(clashes.load(), 0);
  manager->purge();
  EXPECT_EQ(manager->getCachedSize(), 0u);
}

// Counts its destructions, so a test sees when the last block lets go.
class CCountedManager : public CMemoryManager {
 public:
  // The counter is a pointer to the test's variable, as it has to be read after the manager is
  // gone.
  CCountedManager(int classCount, std::atomic<int>* destroyed)
      : CMemoryManager(classCount), destroyed_(destroyed) {}
  ~CCountedManager() override { ++*destroyed_; }

 private:
  std::atomic<int>* destroyed_;
};

TEST(CMemoryManagerTest, BlockInUseKeepsItsManagerAliveAndItsReleaseEndsIt) {
  std::atomic<int> destroyed{0};
  P<IMemoryManager> manager = P<IMemoryManager>::adopt(new CCountedManager(30, &destroyed));
  P<IMemoryBlock> block = manager->getBlock(10);
  // Drops the only pointer the test has; the block in use still holds the manager.
  manager = nullptr;
  EXPECT_EQ(destroyed.load(), 0);
  block->setSize(40);  // grows through the manager
  setText(block.get(), "still works");
  EXPECT_EQ(bytesOf(*block), "still works");
  // Giving the block back releases the last hold on the manager, which must end exactly once.
  block = nullptr;
  EXPECT_EQ(destroyed.load(), 1);
}

TEST(CMemoryManagerTest, ThreadsSharingOneClassNeverShareABlock) {
  P<IMemoryManager> manager = newManager();
  constexpr int kThreads = 6;
  constexpr int kRounds = 2000;
  std::atomic<int> clashes{0};
  testing_support::runTogether(kThreads, [&](int thread) {
    for (int round = 0; round < kRounds; ++round) {
      P<IMemoryBlock> block = manager->getBlock(64 + (round + thread) % 64);
      unsigned char stamp = static_cast<unsigned char>(thread + 1);
      std::memset(block->getData(), stamp, 64);
      for (int spin = 0; spin < 20; ++spin) {
        if (block->getData()[spin] != stamp) ++clashes;
      }
      // Looks at the last stamped byte too, so a clash that begins past the first 20 is seen.
      if (block->getData()[63] != stamp) ++clashes;
    }
  });
  EXPECT_EQ(clashes.load(), 0);
  // Every block made is back in the pool: taking them all out again empties
  // the cached size in steps of 64, each block once.
  std::uint32_t cached = manager->getCachedSize();
  // Keeps each block that is taken; one let go at once would return to the pool, and the loop
  // below would never end.
  std::vector<P<IMemoryBlock>> taken;
  while (manager->getCachedSize() > 0) taken.push_back(manager->getBlock(100));
  EXPECT_GE(taken.size(), 1u);
  // Each thread holds one block at a time, so no more than six can ever have been needed.
  EXPECT_LE(taken.size(), static_cast<std::size_t>(kThreads));
  EXPECT_EQ(cached, 64u * taken.size());
}

}  // namespace
}  // namespace quon
