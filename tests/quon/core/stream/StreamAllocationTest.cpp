// What the copy loops and the string output stream allocate, counted by
// replacing the global allocation functions of this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/support/CaseLabel.h"

namespace {

// The size doubles as the filter for counting, so the tests must pass this same number as the
// copy's buffer size. An unrelated allocation of exactly 4096 bytes during a counted action would
// be counted too.
constexpr std::size_t kBufferSize = 4096;

// Allocations and frees of exactly the copy buffer's size.
std::atomic<int> bufferAllocations{0};
std::atomic<int> bufferFrees{0};
// Address of the latest buffer-sized allocation still in use, or null. Only one is tracked: a
// second such allocation replaces the first, whose free then goes uncounted.
std::atomic<void*> lastBuffer{nullptr};
// The bytes of every allocation.
std::atomic<long long> allocatedBytes{0};

void* allocate(std::size_t size) {
  // malloc(0) may return null, which the next line would take for exhausted memory, so an empty
  // request takes one byte but still counts as 0.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  allocatedBytes += static_cast<long long>(size);
  if (size == kBufferSize) {
    ++bufferAllocations;
    lastBuffer = p;
  }
  return p;
}

void release(void* p) {
  // Plain delete passes no size, so a buffer is recognised by its address. The null test comes
  // first because lastBuffer is itself null when no buffer is out, and deleting null would then
  // count as a free.
  if (p && p == lastBuffer.load()) {
    ++bufferFrees;
    // Cleared before the memory goes back, since malloc may hand the same address to a smaller
    // block whose release would otherwise count as a second free.
    lastBuffer = nullptr;
  }
  std::free(p);
}

}  // namespace

// Single, array and sized forms are replaced together, so that all memory from these forms comes
// from malloc and ends in free.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CScriptedSource;

// A target whose every write raises.
class CRefusingTarget : public CMemoryIOStream {
 public:
  void write(const void*, int) override { throw std::runtime_error("refused"); }
};

struct Counts {
  int allocations;
  int frees;
};

// Returns differences, so counts left by earlier tests do not matter. An error that leaves the
// action skips the result, so actions that may raise catch it themselves.
template <class Action>
Counts countsOf(Action action) {
  int allocations = bufferAllocations.load();
  int frees = bufferFrees.load();
  action();
  return {bufferAllocations.load() - allocations, bufferFrees.load() - frees};
}

TEST(CopyAllocationTest, NullBufferIsAllocatedOnceAndFreedOnEveryPath) {
  struct Case {
    const char* name;
    bool copyTo;
    bool targetRaises;
  };
  const Case kCases[] = {
      {"copyTo", true, false},
      {"copyFrom", false, false},
      {"copyTo into a raising target", true, true},
      {"copyFrom into a raising target", false, true},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CScriptedSource> source = P<CScriptedSource>::adopt(new CScriptedSource({"some", "data"}));
    P<CMemoryIOStream> target = c.targetRaises ? P<CMemoryIOStream>::adopt(new CRefusingTarget)
                                               : testing_support::newMemoryStream();
    Counts counts = countsOf([&] {
      try {
        if (c.copyTo) {
          source->copyTo(target.get(), nullptr, static_cast<int>(kBufferSize), nullptr);
        } else {
          target->copyFrom(source.get(), nullptr, static_cast<int>(kBufferSize), nullptr);
        }
        // Reached only when the copy returned normally, so a raising target whose error is
        // swallowed fails here.
        EXPECT_FALSE(c.targetRaises);
      } catch (const std::runtime_error&) {
        EXPECT_TRUE(c.targetRaises);
      }
    });
    EXPECT_EQ(counts.allocations, 1);
    EXPECT_EQ(counts.frees, 1);
    // Stops the test before an empty list is indexed below.
    ASSERT_FALSE(source->readCounts.empty());
    EXPECT_EQ(source->readCounts[0], static_cast<int>(kBufferSize));
    ++ran;
  }
  EXPECT_EQ(ran, 4);
}

// The arguments are the same as in the test above, null buffer and 4096 bytes, yet no buffer may
// be allocated.
TEST(CopyAllocationTest, TheMemoryStreamCopiesThroughNoBuffer) {
  P<CMemoryIOStream> source = P<CMemoryIOStream>::adopt(
      new CMemoryIOStream(P<IMemoryBlock>::adopt(new CMemoryBlock(9, "some data"))));
  P<CMemoryIOStream> target = testing_support::newMemoryStream();
  Counts counts = countsOf(
      [&] { source->copyTo(target.get(), nullptr, static_cast<int>(kBufferSize), nullptr); });
  EXPECT_EQ(counts.allocations, 0);
  EXPECT_EQ(testing_support::contentOf(target.get()), "some data");
}

TEST(StringOutStreamAllocationTest, TheTextOfAFullBufferIsNotCopied) {
  constexpr int kText = 1 << 20;
  P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(4));
  const std::string bytes(kText, 'q');
  out->write(bytes.data(), kText);
  // Read after the write, so the stream's own growth is left out. The total never falls on a free,
  // so even a temporary copy of the 1048576 bytes would exceed the limit of 1024.
  const long long before = allocatedBytes.load();
  String text = out->getString();
  // Only the string's object is made.
  EXPECT_LT(allocatedBytes.load() - before, 1024);
  EXPECT_EQ(text->getByteSize(), kText);
  EXPECT_TRUE(text->isZeroTerminated());
  EXPECT_EQ(static_cast<const char*>(text->getData())[kText - 1], 'q');
}

}  // namespace
}  // namespace quon
