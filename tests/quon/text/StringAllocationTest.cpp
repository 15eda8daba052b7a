// Which string operations allocate, counted by replacing the global
// allocation functions of this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "quon/text/CString.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/NullStrings.h"
#include "quon/text/String.h"

namespace {

std::atomic<int> allocations{0};
std::atomic<void*> recentlyFreed[8];
std::atomic<unsigned> freedCount{0};

void release(void* p) {
  if (p) recentlyFreed[freedCount++ % 8] = p;
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { release(p); }

void operator delete(void* p, std::size_t) noexcept { release(p); }

namespace quon {
namespace {

void forgetFreed() {
  for (auto& freed : recentlyFreed) freed = nullptr;
}

bool wasFreed(const void* p) {
  for (const auto& freed : recentlyFreed)
    if (freed.load() == p) return true;
  return false;
}

// Allocations made while |action| runs.
template <class Action>
int allocationsOf(Action action) {
  int before = allocations.load();
  action();
  return allocations.load() - before;
}

class StringAllocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared encodings and null strings are made once, on first use.
    String warm(L"x");
    String narrow("x");
    String null;
    String wideNull(static_cast<const wchar_t*>(nullptr));
    String::empty();
    getUTF8Encoding();
    getLatin1Encoding();
    getUTF32Encoding();
  }
};

TEST_F(StringAllocationTest, LiteralsCostOneObjectAndNoCopy) {
  EXPECT_EQ(1, allocationsOf([] { String text(L"a wide literal"); }));
  EXPECT_EQ(1, allocationsOf([] { String text("a narrow literal"); }));
  EXPECT_EQ(0, allocationsOf([] { String text; }));
  EXPECT_EQ(0, allocationsOf([] { String text = String::empty(); }));
  EXPECT_EQ(0, allocationsOf([] { String text(static_cast<const wchar_t*>(nullptr)); }));
  EXPECT_EQ(2, allocationsOf([] { String text = String::copyWide(L"copied"); }));
}

TEST_F(StringAllocationTest, ReadingAndSlicingAllocateNoBuffers) {
  String text = String::copyWide(L"some text to read through twice over");
  EXPECT_EQ(0, allocationsOf([&] {
    CodePointReader reader(*text);
    while (reader.next()) {
    }
    text->hashCode();
    text->getPosition(10);
  }));
  EXPECT_EQ(1, allocationsOf([&] { text->substring(2, 20); }));
  // The zero-terminated string is its own zero-terminated form.
  EXPECT_EQ(0, allocationsOf([&] { String::toWCharString(text); }));
  String latin("latin");
  EXPECT_EQ(2, allocationsOf([&] { String::toWCharString(latin); }));
}

TEST_F(StringAllocationTest, AdoptedBufferIsFreedWithTheString) {
  wchar_t* buffer = static_cast<wchar_t*>(::operator new(3 * sizeof(wchar_t)));
  buffer[0] = L'o';
  buffer[1] = L'k';
  buffer[2] = 0;
  forgetFreed();  // the allocator may have handed out a recently freed block
  {
    String adopted = String::adoptWide(buffer);
    String shared = adopted;
    EXPECT_FALSE(wasFreed(buffer));
  }
  EXPECT_TRUE(wasFreed(buffer));
}

}  // namespace
}  // namespace quon
