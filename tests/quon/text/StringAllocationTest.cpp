// Which string operations allocate, counted by replacing the global
// allocation functions of this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "quon/core/internal/OverrideForTesting.h"
#include "quon/text/CString.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/NullStrings.h"
#include "quon/text/String.h"
#include "quon/text/StringSize.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/text/internal/TextBuilder.h"
#include "quon/text/uri/CURI.h"
#include "tests/support/CaseLabel.h"

namespace {

std::atomic<int> allocations{0};
// Blocks allocated and not freed yet.
std::atomic<int> live{0};
std::atomic<void*> recentlyFreed[8];
std::atomic<unsigned> freedCount{0};
// When above 0: the allocation that brings it to 0 fails.
std::atomic<int> failingAllocation{0};

void release(void* p) {
  if (p) {
    recentlyFreed[freedCount++ % 8] = p;
    --live;
  }
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (failingAllocation > 0 && --failingAllocation == 0) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) {
    ++live;
    return p;
  }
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
  // A copy: its object and its text in one block.
  EXPECT_EQ(1, allocationsOf([] { String text = String::copyWide(L"copied"); }));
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
  EXPECT_EQ(1, allocationsOf([&] { String::toWCharString(latin); }));
}

// Copied, transcoded and built strings: one block each, their object and
// their text, which goes whole with the last reference.
TEST_F(StringAllocationTest, MadeStringsAreOneBlockEach) {
  const String wideText = String::copyWide(L"some wide text");
  const String slice = wideText.substring(1, 4);
  const String latinText = String::copyLatin1("some Latin-1 text");
  const String spaced(L"a b");
  const unsigned int utf32[] = {'u', 0x1F600, 0};
  const unsigned char bytes[] = {0x00, 0xAB, 0x7F};
  String percent(L"%s-%d");
  struct Case {
    const char* name;
    std::function<String()> make;
  };
  const std::vector<Case> cases = {
      {"copyWide", [] { return String::copyWide(L"copied"); }},
      {"copyWideChars", [] { return String::copyWideChars(L"copied", 4); }},
      {"copyLatin1", [] { return String::copyLatin1("copied"); }},
      {"copyLatin1Chars", [] { return String::copyLatin1Chars("copied", 3); }},
      {"copyUTF32", [&] { return String::copyUTF32(utf32); }},
      {"a copy of a slice", [&] { return slice.toZeroTerminated(); }},
      {"CString::make kCopy",
       [] {
         return String(
             CString::make("abc", 3, 3, false, getLatin1Encoding().get(), CString::kCopy));
       }},
      {"toWCharString of Latin-1", [&] { return String::toWCharString(latinText); }},
      {"toCPString of UTF-16", [&] { return String::toCPString(wideText); }},
      {"toUTF8", [&] { return String(CString::toUTF8(*wideText)); }},
      {"append", [&] { return wideText + L" and more"; }},
      {"replace", [&] { return latinText.replace("text", "words"); }},
      {"toUpperCase of UTF-16", [&] { return String(wideText->toUpperCase()); }},
      {"toUpperCase of Latin-1", [&] { return String(latinText->toUpperCase()); }},
      {"bytesToHex", [&] { return bytesToHex(bytes, 3); }},
      {"escape", [&] { return CURI::escape(spaced, L""); }},
      {"joinRawPath",
       [] {
         return CURI::joinRawPath(
             {{L"/", 1, CURI::PieceForm::kRaw}, {L"C:\\a b", 6, CURI::PieceForm::kWindowsPath}});
       }},
      {"formatted",
       [&] {
         CStringFormat format(percent);
         format << wideText;
         format.pushInt64(-12, true);
         return format.getString();
       }},
      {"int64ToString", [] { return int64ToString(-1234567890123LL); }},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    c.make();  // what a first use makes once (the code page, the case table)
    const int before = live;
    EXPECT_EQ(1, allocationsOf([&] {
                String made = c.make();
                EXPECT_FALSE(made->isNull());
              }));
    EXPECT_EQ(before, live.load()) << "the block went with the string";
  }
}

// A block made for a result that turns out not to be needed is freed: the
// case mapping of plain units finds a surrogate pair after its first change
// and goes the general way.
TEST_F(StringAllocationTest, ABlockNotNeededIsFreed) {
  const String paired(L"ab\xD83D\xDE00");
  paired->toUpperCase();  // the case table is made on its first use
  const int before = live;
  EXPECT_EQ(2, allocationsOf([&] {
              String upper(paired->toUpperCase());
              EXPECT_EQ(live.load(), before + 1) << "the first block is gone";
            }));
  EXPECT_EQ(before, live.load());
}

// The builder's own room takes a text of up to 256 bytes with the code
// point of the widest form that may follow; a longer text costs the buffer
// it grew into as well.
TEST_F(StringAllocationTest, BuiltTextsBeyondTheBuildersRoomCostTheirBuffer) {
  struct Case {
    const char* name;
    int units;
    int allocations;
  } cases[] = {
      {"short", 10, 1},
      {"the most the room takes", 124, 1},
      {"one unit more", 125, 2},
      {"long", 1000, 2},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    const std::string letters(static_cast<std::size_t>(c.units), 'q');
    const int before = live;
    EXPECT_EQ(c.allocations, allocationsOf([&] {
                internal::TextBuilder builder(getUTF16Encoding());
                builder.appendLatin1(letters.data(), c.units);
                String built(builder.finish());
                EXPECT_EQ(c.units, built->getLength());
              }));
    EXPECT_EQ(before, live.load());
  }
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

// A result whose byte size does not fit a string's 32-bit signed size
// raises std::bad_alloc before any buffer is allocated or written.
TEST_F(StringAllocationTest, BuiltStringsTooLargeForTheirSizeRaiseBeforeAllocating) {
  // 64 MiB of "a", each replaced by 64 bytes: 4 GiB.
  std::string as(64u << 20, 'a');
  String latin = String::copyLatin1(as.c_str());
  as.clear();
  as.shrink_to_fit();
  const std::string sixtyFour(64, 'x');
  EXPECT_EQ(0, allocationsOf(
                   [&] { EXPECT_THROW(latin->replace("a", sixtyFour.c_str()), std::bad_alloc); }));

  // 2^20 UTF-32 code points, each replaced by 1024: 2^30 code points, whose
  // byte size 2^32 is 0 in 32 bits.
  std::vector<unsigned int> units(1u << 20, 'a');
  units.push_back(0);
  String utf32 = String::copyUTF32(units.data());
  const std::string thousand(1024, 'y');
  EXPECT_EQ(0, allocationsOf(
                   [&] { EXPECT_THROW(utf32->replace("a", thousand.c_str()), std::bad_alloc); }));
}

// The edge itself, under a limit lowered to 1 MiB: a buffer of exactly the
// limit (the encoded 0 included) is made, one byte more is not.
TEST_F(StringAllocationTest, ResultsUpToTheSizeLimitAreBuilt) {
  constexpr int kLimit = 1 << 20;
  struct Case {
    const char* name;
    std::function<P<IString>()> build;
    int byteSize;  // of the result; 0: it raises
  };
  // 1023 "a", each to be replaced by 1024 bytes, and then |tail| more bytes.
  auto replaced = [](int tail) {
    std::string text(1023, 'a');
    text.append(static_cast<std::size_t>(tail), 'b');
    return String::copyLatin1(text.c_str())->replace("a", std::string(1024, 'x').c_str());
  };
  // |count| code points of Latin-1 é, two bytes each in UTF-8.
  auto toUTF8 = [](int count) {
    std::string text(static_cast<std::size_t>(count), '\xE9');
    return CString::toUTF8(*String::copyLatin1(text.c_str()));
  };
  const std::vector<Case> cases = {
      {"a replacement of the limit less its 0", [&] { return replaced(1023); }, kLimit - 1},
      {"a replacement one byte over", [&] { return replaced(1024); }, 0},
      {"a UTF-8 copy of the limit less its 0", [&] { return toUTF8(kLimit / 2 - 1); }, kLimit - 2},
      {"a UTF-8 copy that reaches the limit before its 0", [&] { return toUTF8(kLimit / 2); }, 0},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    P<IString> result;
    bool raised = false;
    {
      internal::OverrideForTesting<StringBufferLimit> lowered({kLimit});
      try {
        result = c.build();
      } catch (const std::bad_alloc&) {
        raised = true;
      }
    }
    if (raised) {
      EXPECT_EQ(0, c.byteSize) << "raised, but it fits";
    } else {
      EXPECT_EQ(c.byteSize, result->getByteSize());
    }
  }
}

// A slice of a slice refers to the owner of the buffer: a loop that takes
// one code point off the front leaves no chain behind whose release would
// recurse once per link, and the owner goes with the last slice.
TEST_F(StringAllocationTest, CutsOfCutsKeepOnlyTheOwnerAlive) {
  constexpr int kCuts = 200000;
  char* buffer = static_cast<char*>(::operator new(kCuts + 2));
  std::memset(buffer, 'c', kCuts + 1);
  buffer[kCuts + 1] = 0;
  forgetFreed();
  String rest = String::adoptLatin1(buffer);
  const int liveWithOwner = live;
  for (int i = 0; i < kCuts; ++i) rest = rest->substring(1, -1);
  EXPECT_EQ(1, rest->getLength());
  EXPECT_EQ(liveWithOwner + 1, live.load()) << "the owner and the last slice only";
  EXPECT_FALSE(wasFreed(buffer));
  rest = String();
  EXPECT_TRUE(wasFreed(buffer)) << "the owner went with the last slice";
}

// A buffer handed over to a string is freed when making the string object
// itself fails.
TEST_F(StringAllocationTest, AnAdoptedBufferIsFreedWhenTheStringCannotBeMade) {
  struct Case {
    const char* name;
    std::function<void()> make;
    int failing;  // number of the allocation that fails
  };
  const String text("text to build on");
  text->toUpperCase();  // the case table is made on its first use
  const std::vector<Case> cases = {
      {"adopted UTF-16 text",
       [] {
         wchar_t* buffer = static_cast<wchar_t*>(::operator new(3 * sizeof(wchar_t)));
         buffer[0] = L'o';
         buffer[1] = L'k';
         buffer[2] = 0;
         failingAllocation = 1;
         String::adoptWide(buffer);
       },
       1},
      {"adopted Latin-1 text",
       [] {
         char* buffer = static_cast<char*>(::operator new(3));
         buffer[0] = 'o';
         buffer[1] = 'k';
         buffer[2] = 0;
         failingAllocation = 1;
         String::adoptLatin1(buffer);
       },
       1},
      {"a built string (one block)",
       [&] {
         failingAllocation = 1;
         text->replace("t", "T");
       },
       1},
      {"a case mapping",
       [&] {
         failingAllocation = 1;
         text->toUpperCase();
       },
       1},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    const int before = live;
    EXPECT_THROW(c.make(), std::bad_alloc);
    EXPECT_EQ(0, failingAllocation.load()) << "allocation " << c.failing << " was not made";
    failingAllocation = 0;
    EXPECT_EQ(before, live.load()) << "a block was left behind";
  }
}

}  // namespace
}  // namespace quon
