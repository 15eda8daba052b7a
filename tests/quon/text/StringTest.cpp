/*
 * Checks how strings come into being and who owns their characters: null and empty strings,
 * borrowed literals, copies, adopted buffers, slices and conversions between encodings. Many
 * checks compare object or data pointers instead of text, because sharing is the behaviour under
 * test and equal characters would not prove it. Text is read back as code points, so one expected
 * list serves for any encoding. Tables hold the cases that follow one rule, and CaseLabel or a
 * streamed name tells which row failed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CCPString.h"
#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF32CharEncoding.h"
#include "quon/text/CUTF32String.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/CWCharString.h"
#include "quon/text/NullStrings.h"
#include "quon/text/String.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;
using testing_support::readAll;

// A null string behaves as an empty one in length, size and termination, so callers may read it
// without a check. isNull alone tells them apart, and every encoding has its own null string.
TEST(StringTest, NullAndEmptyDifferOnlyInIsNull) {
  struct Case {
    const char* name;
    const P<IString>& (*get)();
    std::uint32_t encodingId;
    bool null;
  } cases[] = {
      {"null Latin-1", &getNullLatin1String, CLatin1CharEncoding::kId, true},
      {"null UTF-16", &getNullWCharString, CUTF16CharEncoding::kId, true},
      {"null UTF-8", &getNullUTF8String, CUTF8CharEncoding::kId, true},
      {"null UTF-32", &getNullUTF32String, CUTF32CharEncoding::kId, true},
      {"null code page", &getNullCPString, CCPCharEncoding::kId, true},
      {"empty UTF-8", &getEmptyUTF8String, CUTF8CharEncoding::kId, false},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const P<IString>& text = c.get();
    // The getter is called a second time on purpose: the same address shows that no new string is
    // made for each call.
    EXPECT_EQ(text.get(), c.get().get());  // one shared object
    EXPECT_EQ(c.null, text->isNull());
    EXPECT_TRUE(text->isEmpty());
    EXPECT_EQ(0, text->getLength());
    EXPECT_EQ(0, text->getByteSize());
    EXPECT_TRUE(text->isZeroTerminated());
    EXPECT_EQ(c.encodingId, text->getEncodingId());
  }
  // A default String is null, while one made from an empty literal is present but empty.
  EXPECT_TRUE(String()->isNull());
  EXPECT_FALSE(String::empty()->isNull());
  EXPECT_TRUE(String::empty()->isEmpty());
  EXPECT_FALSE(String("")->isNull());
  EXPECT_FALSE(String(L"")->isNull());
}

// A null pointer gives the shared null string, even when a count such as 3 comes with it, so the
// count must not lead to a read. The encoding follows the factory, while the default, a null
// reference and a null narrow pointer end up at UTF-8.
TEST(StringTest, NullTextsGiveTheNullStringOfTheirEncoding) {
  struct Case {
    const char* name;
    String made;
    const P<IString>& expected;
  } cases[] = {
      {"default", String(), getNullUTF8String()},
      {"narrow pointer", String(static_cast<const char*>(nullptr)), getNullUTF8String()},
      {"wide pointer", String(static_cast<const wchar_t*>(nullptr)), getNullWCharString()},
      {"null reference", String(P<IString>()), getNullUTF8String()},
      {"null raw string", String(static_cast<IString*>(nullptr)), getNullUTF8String()},
      {"copyLatin1", String::copyLatin1(nullptr), getNullLatin1String()},
      {"copyLatin1Chars", String::copyLatin1Chars(nullptr, 3), getNullLatin1String()},
      {"copyWide", String::copyWide(nullptr), getNullWCharString()},
      {"copyWideChars", String::copyWideChars(nullptr, -1), getNullWCharString()},
      {"copyUTF32", String::copyUTF32(nullptr), getNullUTF32String()},
      {"copyUTF32Chars", String::copyUTF32Chars(nullptr, 2), getNullUTF32String()},
      {"empty", String::empty(), getEmptyUTF8String()},
  };
  // Compares addresses; a fresh null string of the right encoding would fail.
  for (const Case& c : cases) EXPECT_EQ(c.expected.get(), c.made.get()) << c.name;
}

TEST(StringTest, LiteralsAreBorrowedAndFactoriesCopy) {
  static const char narrow[] = "abcdef";
  static const wchar_t wide[] = L"abc";
  // 0x110000 lies beyond Unicode, yet UTF-32 storage has to keep it unchanged.
  static const unsigned int units[] = {0x41, 0x110000, 0};
  struct Case {
    const char* name;
    String made;
    const void* source;  // the data pointer when borrowed, else null
    std::uint32_t encodingId;
    bool zeroTerminated;
    CodePoints codePoints;
  } cases[] = {
      {"narrow literal",
       String(narrow),
       narrow,
       CLatin1CharEncoding::kId,
       true,
       {'a', 'b', 'c', 'd', 'e', 'f'}},
      {"wide literal", String(wide), wide, CUTF16CharEncoding::kId, true, {'a', 'b', 'c'}},
      {"copyLatin1",
       String::copyLatin1(narrow),
       nullptr,
       CLatin1CharEncoding::kId,
       true,
       {'a', 'b', 'c', 'd', 'e', 'f'}},
      {"copyLatin1Chars",
       String::copyLatin1Chars(narrow, 3),
       nullptr,
       CLatin1CharEncoding::kId,
       true,
       {'a', 'b', 'c'}},
      {"copyWide", String::copyWide(wide), nullptr, CUTF16CharEncoding::kId, true, {'a', 'b', 'c'}},
      {"copyWideChars",
       String::copyWideChars(wide, 2),
       nullptr,
       CUTF16CharEncoding::kId,
       true,
       {'a', 'b'}},
      {"copyUTF32",
       String::copyUTF32(units),
       nullptr,
       CUTF32CharEncoding::kId,
       true,
       {0x41, 0x110000}},
      {"copyUTF32Chars",
       String::copyUTF32Chars(units, 1),
       nullptr,
       CUTF32CharEncoding::kId,
       true,
       {0x41}},
      {"borrowWideChars",
       String::borrowWideChars(wide, 2),
       wide,
       CUTF16CharEncoding::kId,
       false,
       {'a', 'b'}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    if (c.source) {
      EXPECT_EQ(c.source, c.made->getData());
    } else {
      // A copy is compared with all three source arrays, so the rows need not say which one they
      // came from.
      EXPECT_NE(narrow, c.made->getData());
      EXPECT_NE(wide, c.made->getData());
      EXPECT_NE(units, c.made->getData());
    }
    EXPECT_EQ(c.encodingId, c.made->getEncodingId());
    EXPECT_EQ(c.zeroTerminated, c.made->isZeroTerminated());
    EXPECT_FALSE(c.made->isNull());
    EXPECT_EQ(hex(c.codePoints), hex(readAll(*c.made)));
  }
  String abc = String::copyLatin1Chars(narrow, 3);
  // Four bytes are compared to include the terminator: the copy stops after "abc" and adds a zero,
  // where the source goes on with 'd'.
  EXPECT_EQ(0, std::memcmp("abc", abc->getData(), 4));

  // The two units form one surrogate pair, 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, so the length
  // is 1. The string borrows the local array and must not outlive it.
  const wchar_t pair[] = {0xD83D, 0xDE00};
  String emoji = String::borrowWideChars(pair, 2);
  EXPECT_EQ(1, emoji->getLength());
  EXPECT_EQ(hex({0x1F600}), hex(readAll(*emoji)));
}

TEST(StringTest, AdoptedBuffersBelongToTheString) {
  // Adopting hands the buffer over, so the test never frees it. It comes from ::operator new and
  // has room for three letters and the zero that adoptWide measures by.
  wchar_t* wide = static_cast<wchar_t*>(::operator new(4 * sizeof(wchar_t)));
  std::wcscpy(wide, L"abc");
  String adoptedWide = String::adoptWide(wide);
  EXPECT_EQ(wide, adoptedWide->getData());
  EXPECT_TRUE(adoptedWide->isZeroTerminated());
  EXPECT_EQ(3, adoptedWide->getLength());

  char* narrow = static_cast<char*>(::operator new(3));
  std::strcpy(narrow, "\xE9z");
  String adoptedNarrow = String::adoptLatin1(narrow);
  EXPECT_EQ(narrow, adoptedNarrow->getData());
  EXPECT_EQ(hex({0xE9, 'z'}), hex(readAll(*adoptedNarrow)));
}

TEST(StringTest, CopiesShareTheHeldString) {
  String first(L"text");
  String second = first;
  EXPECT_EQ(first.get(), second.get());
  // Assignment makes second hold another string; the one it shared with first stays as it was.
  second = String(L"other");
  EXPECT_EQ(hex({'t', 'e', 'x', 't'}), hex(readAll(*first)));
  String moved = std::move(first);
  // Code that touches a moved-from String still finds an object behind it, unlike a moved-from P,
  // which is null below.
  EXPECT_FALSE(first.get() == nullptr);  // a String is never null
  P<IString> reference = CString::makeEmptyLatin1();
  IString* raw = reference.get();
  String taken(std::move(reference));
  EXPECT_EQ(raw, taken.get());
  EXPECT_TRUE(reference.isNull());
}

// A zero-terminated UTF-16 string comes back as the same object, and a null string of any encoding
// becomes the UTF-16 null string. The rest is copied or converted: a slice because it lacks a
// terminator, Latin-1 and UTF-32 because of their encoding.
TEST(StringTest, ToWCharStringDecidesInOrder) {
  String literal(L"abc");
  String slice = literal.substring(1, -1);
  String latin1("\xE9t\xE9");
  struct Case {
    const char* name;
    String input;
    const IString* same;  // the expected object when no new string is made
    CodePoints codePoints;
  } cases[] = {
      {"utf16 literal", literal, literal.get(), {'a', 'b', 'c'}},
      {"utf16 slice", slice, nullptr, {'b', 'c'}},
      {"utf8 null", String(), getNullWCharString().get(), {}},
      {"utf16 null", getNullWCharString(), getNullWCharString().get(), {}},
      {"latin1", latin1, nullptr, {0xE9, 't', 0xE9}},
      {"utf32 drops what utf16 lacks",
       String::copyUTF32Chars(std::vector<unsigned int>{'x', 0xD800, 'y'}.data(), 3),
       nullptr,
       {'x', 'y'}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    String result = String::toWCharString(c.input);
    if (c.same) {
      EXPECT_EQ(c.same, result.get());
    } else {
      EXPECT_NE(c.input.get(), result.get());
      EXPECT_FALSE(result->isNull());
    }
    EXPECT_TRUE(result->hasEncodingId(CUTF16CharEncoding::kId));
    EXPECT_TRUE(result->isZeroTerminated());
    EXPECT_EQ(hex(c.codePoints), hex(readAll(*result)));
  }
}

TEST(StringTest, ToCPStringDropsWhatTheCodePageLacks) {
  String text = String(L"A\x20AC\xE9");
  String converted = String::toCPString(text);
  EXPECT_TRUE(converted->hasEncodingId(CCPCharEncoding::kId));
  // The euro sign is dropped and not replaced, which leaves two bytes. The comparison of three
  // bytes then covers the terminator as well.
  ASSERT_EQ(2, converted->getByteSize());
  EXPECT_EQ(0, std::memcmp("A\xE9", converted->getData(), 3));
  EXPECT_EQ(converted.get(), String::toCPString(converted).get());
  EXPECT_EQ(getNullCPString().get(), String::toCPString(String()).get());
  EXPECT_EQ(text.get(), text.toZeroTerminated().get());
}

TEST(StringTest, SubstringsShareTheBuffer) {
  static const wchar_t letters[] = L"abcdef";
  String text(letters);
  // The end index is exclusive, so 2 to 4 gives "cd", and the data pointer lies inside the
  // original array.
  String byIndex = text.substring(2, 4);
  EXPECT_EQ(letters + 2, byIndex->getData());
  EXPECT_EQ(hex({'c', 'd'}), hex(readAll(*byIndex)));
  String toEnd = text.substringBetween(text->getPosition(4), StringPosition::END);
  EXPECT_EQ(letters + 4, toEnd->getData());
  EXPECT_EQ(hex({'e', 'f'}), hex(readAll(*toEnd)));
  // A slice does not count as terminated even when it reaches the end of the text and a zero
  // happens to follow. Passing it on as a C string needs the conversion below, which makes a
  // terminated copy.
  EXPECT_FALSE(toEnd->isZeroTerminated());
  EXPECT_TRUE(String::toWCharString(toEnd)->isZeroTerminated());
}

TEST(StringTest, TypedStringClasses) {
  static const unsigned int units[] = {0x41, 0x1F600, 0};
  // A count of -1 measures up to the zero, giving 2 code points in 8 bytes, and marks the string
  // as terminated. An explicit count of 1 leaves the terminated flag off.
  CUTF32String measured(units, -1, CString::kBorrow);
  EXPECT_TRUE(measured.isZeroTerminated());
  EXPECT_EQ(2, measured.getLength());
  EXPECT_EQ(8, measured.getByteSize());
  CUTF32String counted(units, 1, CString::kBorrow);
  EXPECT_FALSE(counted.isZeroTerminated());
  EXPECT_EQ(4, counted.getByteSize());

  CWCharString wide(&measured);
  EXPECT_EQ(hex({0x41, 0x1F600}), hex(readAll(wide)));
  // 'A' takes one unit and U+1F600 a surrogate pair, so three units make 6 bytes; the terminator
  // is not counted.
  EXPECT_EQ(6, wide.getByteSize());
  CCPString narrow(&measured);
  EXPECT_EQ(hex({0x41}), hex(readAll(narrow)));
  EXPECT_TRUE(narrow.isZeroTerminated());
}

}  // namespace
}  // namespace quon
