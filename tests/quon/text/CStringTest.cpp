/*
 * Checks string objects over five encodings: positions and stepping, malformed input, hashing,
 * slicing, storage, transcoding and ordering. Most tests walk a table of named rows, build a text
 * with makeString from code points or raw bytes, read it back with readAll and compare the results
 * as code points. A position pairs a code point index with a byte offset, so expected offsets are
 * worked out from encoded sizes instead of being written down. Borrowed buffers and sources of
 * slices have to outlive what reads them, which is why the order of declarations and resets
 * matters here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CLatin1String.h"
#include "quon/text/CString.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/internal/BuiltEncoding.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::Bytes;
using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;
using testing_support::makeString;
using testing_support::readAll;

const StringPosition kStart = StringPosition::START;
const StringPosition kEnd = StringPosition::END;

::testing::AssertionResult samePosition(StringPosition expected, StringPosition actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected {" << expected.index << ", " << expected.offset << "}, got {" << actual.index
         << ", " << actual.offset << "}";
}

// A text that each encoding holds whole.
struct TextCase {
  const char* name;
  // The row holds the accessor, not the encoding, so the encoding is fetched when the row runs and
  // not when the table is built.
  const P<ICharEncoding>& (*encoding)();
  // The position test moves from index 1 to index 3, so a row needs at least three code points.
  // Each must be encodable, or the length and the summed offsets no longer match the text.
  CodePoints codePoints;
};

const std::vector<TextCase>& textCases() {
  // The rows differ because the encodings do. UTF-8 takes the lone surrogate 0xD800 here, which
  // UTF-16 cannot encode; UTF-32 takes values beyond 0x10FFFF; the one-byte encodings stop at
  // 0xFF.
  static const std::vector<TextCase> cases = {
      {"UTF-8", &getUTF8Encoding, {'a', 0xE9, 0x20AC, 0x1F600, 0xD800, 'z'}},
      {"UTF-16", &getUTF16Encoding, {'a', 0xE9, 0x20AC, 0x1F600, 'z'}},
      {"UTF-32", &getUTF32Encoding, {'a', 0xE9, 0x1F600, 0x110000, 0xFFFFFFFF, 'z'}},
      {"Latin-1", &getLatin1Encoding, {'a', 0xE9, 0xFF, 'z'}},
      {"CodePage", &getCPEncoding, {'a', 0xE9, 0xFF, 'z'}},
  };
  return cases;
}

TEST(CStringTest, PositionsInEveryEncoding) {
  for (const TextCase& c : textCases()) {
    CaseLabel label(c.name);
    ICharEncoding* encoding = c.encoding().get();
    P<IString> text = makeString(encoding, c.codePoints);
    const int n = static_cast<int>(c.codePoints.size());
    // offsets[i] is the byte at which code point i starts, and one extra entry marks the end of
    // the text. The UTF-8 row has sizes 1, 2, 3, 4, 3, 1, which gives 0, 1, 3, 6, 10, 13, 14.
    std::vector<int> offsets = {0};
    for (unsigned int codePoint : c.codePoints)
      offsets.push_back(offsets.back() + encoding->getEncodedSize(codePoint));
    // A wrong length or size would make the index arithmetic below meaningless, so these two end
    // the test at once, the remaining encodings included.
    ASSERT_EQ(n, text->getLength());
    ASSERT_EQ(offsets[n], text->getByteSize());

    for (int i = 0; i <= n; ++i) EXPECT_TRUE(samePosition({i, offsets[i]}, text->getPosition(i)));
    // As an index, -1 means the end and gives the END marker.
    EXPECT_TRUE(samePosition(kEnd, text->getPosition(-1)));
    EXPECT_TRUE(samePosition(kStart, text->getPosition(0)));

    EXPECT_TRUE(samePosition({n, offsets[n]}, text->movePosition(kStart, n)));
    EXPECT_TRUE(samePosition({3, offsets[3]}, text->movePosition({1, offsets[1]}, 2)));
    // Moving back by a count has to work for CodePage too, although that encoding cannot decode
    // backward. In the UTF-8 row this goes from {6, 14} to {4, 10}.
    EXPECT_TRUE(samePosition({n - 2, offsets[n - 2]}, text->movePosition({n, offsets[n]}, -2)));
    EXPECT_TRUE(samePosition({2, offsets[2]}, text->movePosition({2, offsets[2]}, 0)));
    EXPECT_TRUE(samePosition({n - 1, offsets[n - 1]}, text->movePosition(kEnd, -1)));

    StringPosition position = kStart;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(c.codePoints[i], text->nextChar(position)) << i;
      // nextChar moves the caller's position in place, index and offset together. After the euro
      // sign in the UTF-8 row it is {3, 6}.
      EXPECT_TRUE(samePosition({i + 1, offsets[i + 1]}, position));
      EXPECT_EQ(c.codePoints[i], text->getChar(i));
      EXPECT_EQ(c.codePoints[i], text->charAt(i));
      EXPECT_EQ(c.codePoints[i], text->charAt(StringPosition{i, offsets[i]}));
    }
    // At the end nextChar returns 0, which is also what a real zero character gives. The position
    // that stays where it was is what tells the two apart.
    EXPECT_EQ(0u, text->nextChar(position));
    EXPECT_TRUE(samePosition({n, offsets[n]}, position));
    position = kEnd;
    EXPECT_EQ(0u, text->nextChar(position));
    // END stays END when nothing can be read; it is not turned into the concrete {n, offsets[n]}.
    EXPECT_TRUE(samePosition(kEnd, position));
    // Indexes outside the text, -1 and n alike, read as 0 instead of throwing.
    EXPECT_EQ(0u, text->charAt(-1));
    EXPECT_EQ(0u, text->charAt(n));
    EXPECT_EQ(0u, text->charAt(kEnd));
    EXPECT_EQ(0u, text->getChar(kEnd));

    EXPECT_EQ(encoding->canDecodeBackward(), text->canStepBack());
    position = {n, offsets[n]};
    if (text->canStepBack()) {
      for (int i = n - 1; i >= 0; --i) {
        EXPECT_EQ(c.codePoints[i], text->prevChar(position)) << i;
        EXPECT_TRUE(samePosition({i, offsets[i]}, position));
      }
      EXPECT_EQ(0u, text->prevChar(position));
      EXPECT_TRUE(samePosition(kStart, position));
      // Stepping back from END works without a concrete position first: it reads the last code
      // point and leaves its real index and offset.
      position = kEnd;
      EXPECT_EQ(c.codePoints[n - 1], text->prevChar(position));
      EXPECT_TRUE(samePosition({n - 1, offsets[n - 1]}, position));
    } else {
      // Without backward decoding the step throws, and the caller's position must come out
      // unchanged so that it can still be used.
      EXPECT_THROW(text->prevChar(position), CMethodNotImplementedError);
      EXPECT_TRUE(samePosition({n, offsets[n]}, position));
      position = kStart;
      // At the start there is nothing to step over, so the answer is 0 and no exception, even for
      // an encoding that cannot decode backward.
      EXPECT_EQ(0u, text->prevChar(position));
    }
  }
}

TEST(CStringTest, SurrogatePairCountsAsOneCodePoint) {
  // The expected 6 bytes rest on a two-byte wchar_t: 2 for 'a' and 2 + 2 for the pair. The array
  // is declared before the string because kBorrow keeps pointing at it.
  const wchar_t units[] = {L'a', 0xD83D, 0xDE00, 0};
  P<IString> text = CString::make(units, -1, -1, true, getUTF16Encoding().get(), CString::kBorrow);
  EXPECT_EQ(2, text->getLength());
  EXPECT_EQ(6, text->getByteSize());
  EXPECT_TRUE(samePosition({1, 2}, text->getPosition(1)));
  // The index counts code points and the offset counts bytes, so passing the pair raises the index
  // by 1 and the offset by 4.
  EXPECT_TRUE(samePosition({2, 6}, text->movePosition(kStart, 2)));
  StringPosition position{2, 6};
  EXPECT_EQ(0x1F600u, text->prevChar(position));
  EXPECT_TRUE(samePosition({1, 2}, position));
}

// Malformed bytes are invisible: lengths, positions, stepping, readers,
// slices, hashes and transcoding all see the well-formed code points only.
TEST(CStringTest, MalformedUnitsAreInvisible) {
  struct Case {
    const char* name;
    const P<ICharEncoding>& (*encoding)();
    // The UTF-8 row holds a stray 0x80, 'A', C3 A9 for U+00E9, an invalid 0xFF, 'B' and a euro
    // sign cut off after two bytes. The UTF-16 row, low byte first, holds a lone low half 0xDC00,
    // 'A', the pair for U+1F600, a lone high half 0xD800, 'B' and one odd byte.
    Bytes bytes;
    CodePoints codePoints;
  } cases[] = {
      {"UTF-8",
       &getUTF8Encoding,
       {0x80, 0x41, 0xC3, 0xA9, 0xFF, 0x42, 0xE2, 0x82},
       {0x41, 0xE9, 0x42}},
      {"UTF-16",
       &getUTF16Encoding,
       {0x00, 0xDC, 0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xD8, 0x42, 0x00, 0x43},
       {0x41, 0x1F600, 0x42}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<IString> text = makeString(c.encoding().get(), c.bytes);
    const int n = static_cast<int>(c.codePoints.size());
    ASSERT_EQ(n, text->getLength());
    EXPECT_EQ(hex(c.codePoints), hex(readAll(*text)));

    CodePoints forward, backward;
    StringPosition position = kStart;
    for (int i = 0; i < n; ++i) forward.push_back(text->nextChar(position));
    EXPECT_EQ(hex(c.codePoints), hex(forward));
    position = text->getPosition(n);
    // Inserting at the front undoes the reversed order of the backward walk, so both walks compare
    // with the same list.
    for (int i = 0; i < n; ++i) backward.insert(backward.begin(), text->prevChar(position));
    EXPECT_EQ(hex(c.codePoints), hex(backward));
    EXPECT_EQ(0, position.index);  // its offset may lie behind skipped bytes

    for (int i = 0; i < n; ++i) {
      StringPosition at = text->getPosition(i);
      // Reading at a position has to get past malformed bytes lying there: both texts begin with
      // some, before their first code point.
      EXPECT_EQ(c.codePoints[i], text->getChar(at)) << i;
      EXPECT_EQ(c.codePoints[i], text->nextChar(at)) << i;
    }
    EXPECT_EQ(hex(CodePoints(c.codePoints.begin() + 1, c.codePoints.end())),
              hex(readAll(*text->substring(1, -1))));
    // The UTF-32 string is built from the well-formed code points alone, so equal hashes show that
    // the skipped bytes add nothing.
    EXPECT_EQ(makeString(getUTF32Encoding().get(), c.codePoints)->hashCode(), text->hashCode());
    EXPECT_EQ(hex(c.codePoints), hex(readAll(*CString::toUTF8(*text))));
  }
}

TEST(CStringTest, HashDependsOnlyOnTheCodePoints) {
  struct Case {
    const char* text;
    // With the step h = ((h >> 2) ^ c) ^ (h << 3), masked to 31 bits, "abc" goes 0, 97, 882, 6959.
    // For 'b', 97 >> 2 is 24, 24 ^ 98 is 122, and 122 ^ 776 is 882.
    int hash;
  } cases[] = {{"", 0}, {"a", 97}, {"abc", 6959}};
  for (const Case& c : cases) {
    CodePoints codePoints(c.text, c.text + std::strlen(c.text));
    for (const auto& choice : testing_support::allEncodings()) {
      P<IString> text = makeString(choice.get().get(), codePoints);
      EXPECT_EQ(c.hash, text->hashCode()) << "'" << c.text << "' in " << choice.name;
    }
  }
  P<IString> text = makeString(getUTF8Encoding().get(), CodePoints{'x', 0xE9, 0x1F600, 'y'});
  P<IString> slice = text->substring(1, 3);
  // The slice covers U+00E9 and U+1F600 inside a UTF-8 buffer. It must hash like a separate UTF-16
  // string of the same two, so neither the source, the offset nor the encoding may enter the hash.
  EXPECT_EQ(makeString(getUTF16Encoding().get(), CodePoints{0xE9, 0x1F600})->hashCode(),
            slice->hashCode());
  // 0xFFFFFFFF would set the sign bit if it were mixed in unmasked; the hash has to stay
  // non-negative.
  EXPECT_GE(makeString(getUTF32Encoding().get(), CodePoints(40, 0xFFFFFFFF))->hashCode(), 0);
}

// Texts of every length up to 40, read without decoding (Latin-1, UTF-16
// with one unit per code point) or decoded (UTF-8, UTF-32), hash as the
// step taken once per code point says.
TEST(CStringTest, HashOfEveryLengthIsTheStepPerCodePoint) {
  struct Case {
    const char* name;
    const P<ICharEncoding>& (*encoding)();
    // Below 0xD800 there are no surrogates, so each code point is one UTF-16 unit and is encodable
    // in the three Unicode encodings. 0x100 keeps Latin-1 clear of its '?' replacement.
    unsigned int limit;  // code points below it
  } cases[] = {
      {"Latin-1", &getLatin1Encoding, 0x100},
      {"UTF-16 units", &getUTF16Encoding, 0xD800},
      {"UTF-8", &getUTF8Encoding, 0xD800},
      {"UTF-32", &getUTF32Encoding, 0xD800},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // The seed is fixed and set again for each encoding, so a failure repeats. The three rows with
    // the same limit hash the same texts.
    unsigned seed = 7;
    for (int length = 0; length <= 40; ++length) {
      CodePoints codePoints;
      std::uint32_t expected = 0;
      for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a short period, so they are shifted out
        // before the remainder is taken.
        const unsigned int codePoint = (seed >> 8) % c.limit;
        codePoints.push_back(codePoint);
        // Both halves stay below 0x80000000: the left one through its mask, the right one because
        // 28 bits shifted by 3 fill at most 31. The cast to int below therefore keeps the value.
        expected = (((expected >> 2) ^ codePoint) & 0x7FFFFFFF) ^ ((expected & 0x0FFFFFFF) << 3);
      }
      ++ran;
      EXPECT_EQ(static_cast<int>(expected), makeString(c.encoding().get(), codePoints)->hashCode())
          << "length " << length;
    }
  }
  // Guards against loops that check nothing and still pass.
  EXPECT_GT(ran, 0);
}

TEST(CStringTest, SlicesShareTheirSourceBuffer) {
  const char* letters = "abcdef";
  P<IString> source = P<IString>::adopt(new CLatin1String(letters, -1, CString::kBorrow));
  const int before = dynamic_cast<CString&>(*source).referenceCount();
  P<IString> slice = source->substring(1, 5);
  // The slice holds one reference to its source. The count is compared with the one taken before,
  // so the test does not depend on where it starts.
  EXPECT_EQ(before + 1, dynamic_cast<CString&>(*source).referenceCount());
  EXPECT_EQ(letters + 1, slice->getData());
  EXPECT_EQ(4, slice->getByteSize());
  EXPECT_EQ(4, slice->getLength());
  EXPECT_FALSE(slice->isZeroTerminated());

  // Indexes count from the slice and not from the first source: the slice is "bcde", so 1 to 3 is
  // "cd", which lies at letters + 2.
  P<IString> inner = slice->substring(1, 3);  // "cd"
  slice = nullptr;
  source = nullptr;  // the chain of parents keeps the text readable
  EXPECT_EQ(letters + 2, inner->getData());
  EXPECT_EQ(hex({'c', 'd'}), hex(readAll(*inner)));
}

TEST(CStringTest, SubstringRanges) {
  P<IString> text = P<IString>::adopt(new CLatin1String("abcd", -1, CString::kBorrow));
  struct Case {
    const char* name;
    // The slices are taken while the table is built, from a source declared before it. The end
    // index is exclusive, so 2 to 2 is empty, and a start of -1 means the end of the text.
    P<IString> slice;
    CodePoints codePoints;
  } cases[] = {
      {"whole by index", text->substring(0, -1), {'a', 'b', 'c', 'd'}},
      {"empty inside", text->substring(2, 2), {}},
      {"to END", text->substring(text->getPosition(1), kEnd), {'b', 'c', 'd'}},
      {"from END", text->substring(kEnd, kEnd), {}},
      {"from -1", text->substring(-1, -1), {}},
      {"by positions", text->substring(text->getPosition(1), text->getPosition(3)), {'b', 'c'}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // Even the whole range gives a new object and not the source itself.
    EXPECT_NE(text.get(), c.slice.get());
    EXPECT_FALSE(c.slice->isNull());
    // A slice never reports a terminator here, even where it ends right at the zero of its source.
    EXPECT_FALSE(c.slice->isZeroTerminated());
    EXPECT_EQ(static_cast<int>(c.codePoints.size()), c.slice->getLength());
    EXPECT_EQ(hex(c.codePoints), hex(readAll(*c.slice)));
  }
}

TEST(CStringTest, ToZeroTerminatedCopiesOnlyWhenNeeded) {
  P<IString> text = P<IString>::adopt(new CLatin1String("abcd", -1, CString::kBorrow));
  EXPECT_TRUE(text->isZeroTerminated());
  EXPECT_EQ(text.get(), text->toZeroTerminated().get());

  P<IString> slice = text->substring(0, -1);
  P<IString> terminated = slice->toZeroTerminated();
  // The slice covers the whole text but does not claim the zero behind it, so a terminated version
  // needs a buffer of its own.
  EXPECT_NE(slice.get(), terminated.get());
  EXPECT_TRUE(terminated->isZeroTerminated());
  EXPECT_NE(slice->getData(), terminated->getData());
  EXPECT_EQ(0, static_cast<const char*>(terminated->getData())[4]);
  EXPECT_EQ(hex(readAll(*text)), hex(readAll(*terminated)));
}

TEST(CStringTest, StorageModes) {
  const char* letters = "abcdef";
  struct Case {
    const char* name;
    // -1 measures up to the terminating zero; a count takes that many characters and no more.
    // Borrowing 3 of "abcdef" leaves 'd' behind the text, so that row cannot be zero-terminated,
    // while a copy adds its own zero.
    int length;
    int mode;
    bool zeroTerminated;
    bool shared;
    int size;
  } cases[] = {
      {"borrow measured", -1, CString::kBorrow, true, true, 6},
      {"borrow counted", 3, CString::kBorrow, false, true, 3},
      {"copy counted", 3, CString::kCopy, true, false, 3},
      {"copy measured", -1, CString::kCopy, true, false, 6},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    CLatin1String text(letters, c.length, c.mode);
    EXPECT_EQ(c.zeroTerminated, text.isZeroTerminated());
    EXPECT_EQ(c.shared, text.getData() == letters);
    EXPECT_EQ(c.size, text.getByteSize());
    EXPECT_EQ(c.size, text.getLength());
    // Just the copies are looked at behind their end; the borrowed buffer has 'd' there in the
    // counted row.
    if (!c.shared) {
      EXPECT_EQ(0, static_cast<const char*>(text.getData())[c.size]);
    }
    EXPECT_EQ(getLatin1Encoding().get(), text.getEncoding().get());
  }
  // A copy of a string is an owned, zero-terminated copy, a new object.
  CLatin1String borrowed(letters, 3, CString::kBorrow);
  CString copied(borrowed);
  EXPECT_TRUE(copied.isZeroTerminated());
  EXPECT_NE(borrowed.getData(), copied.getData());
  EXPECT_EQ(1, copied.referenceCount());
  EXPECT_EQ(3, copied.getLength());
}

TEST(CStringTest, ATakenOverLatin1TextIsZeroTerminatedAfterItsLength) {
  // A zero inside the text is a character; the one after it ends it.
  char* buffer = static_cast<char*>(::operator new(6));
  // memcpy is needed because a string copy would stop at the inner zero. The literal has exactly 6
  // bytes with its own terminator, as 'c' is no octal digit and ends the \0 escape.
  std::memcpy(buffer, "ab\0cd", 6);
  P<IString> text = P<IString>::adopt(new CLatin1String(buffer, 5));
  EXPECT_EQ(text->getData(), buffer);
  EXPECT_EQ(text->getByteSize(), 5);
  EXPECT_EQ(text->getLength(), 5);
  EXPECT_TRUE(text->isZeroTerminated());
  EXPECT_EQ(text->toZeroTerminated().get(), text.get());
  EXPECT_EQ(text->getChar(2), 0u);
  EXPECT_EQ(text->getChar(4), static_cast<unsigned>('d'));
  EXPECT_TRUE(text->hasEncodingId(CLatin1CharEncoding::kId));
}

TEST(CStringTest, TranscodingKeepsWhatTheTargetHolds) {
  struct Case {
    const char* name;
    const P<ICharEncoding>& (*from)();
    CodePoints codePoints;
    const P<ICharEncoding>& (*to)();
    // What the target cannot hold is dropped, except in Latin-1, which puts '?' in its place.
    // UTF-8 to UTF-8 keeps 0xD800, while UTF-8 to UTF-16 loses it.
    CodePoints expected;
  } cases[] = {
      {"utf32 beyond unicode to utf16",
       &getUTF32Encoding,
       {0x41, 0x110000, 0x42},
       &getUTF16Encoding,
       {0x41, 0x42}},
      {"utf16 euro to latin1", &getUTF16Encoding, {0x20AC}, &getLatin1Encoding, {'?'}},
      {"utf8 surrogate to utf16", &getUTF8Encoding, {0xD800, 0x41}, &getUTF16Encoding, {0x41}},
      {"utf8 to utf32",
       &getUTF8Encoding,
       {0x41, 0xE9, 0x20AC, 0x1F600},
       &getUTF32Encoding,
       {0x41, 0xE9, 0x20AC, 0x1F600}},
      {"utf8 to utf16",
       &getUTF8Encoding,
       {0x41, 0xE9, 0x20AC, 0x1F600},
       &getUTF16Encoding,
       {0x41, 0xE9, 0x20AC, 0x1F600}},
      {"utf16 to utf8",
       &getUTF16Encoding,
       {0x41, 0xE9, 0x20AC, 0x1F600},
       &getUTF8Encoding,
       {0x41, 0xE9, 0x20AC, 0x1F600}},
      {"utf16 to code page", &getUTF16Encoding, {0x41, 0x20AC, 0xE9}, &getCPEncoding, {0x41, 0xE9}},
      {"latin1 to code page", &getLatin1Encoding, {0x80, 0xFF}, &getCPEncoding, {0x80, 0xFF}},
      {"utf32 to utf8 beyond unicode", &getUTF32Encoding, {0x110000}, &getUTF8Encoding, {}},
      {"utf8 to itself",
       &getUTF8Encoding,
       {0x41, 0xD800, 0x1F600},
       &getUTF8Encoding,
       {0x41, 0xD800, 0x1F600}},
      {"utf16 to itself", &getUTF16Encoding, {0x41, 0x1F600}, &getUTF16Encoding, {0x41, 0x1F600}},
      {"empty", &getUTF8Encoding, {}, &getUTF16Encoding, {}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<IString> source = makeString(c.from().get(), c.codePoints);
    ICharEncoding* target = c.to().get();
    CString result(*source, target);
    EXPECT_EQ(hex(c.expected), hex(readAll(result)));
    EXPECT_EQ(static_cast<int>(c.expected.size()), result.getLength());
    EXPECT_EQ(testing_support::encodeAll(*target, c.expected).size(),
              static_cast<std::size_t>(result.getByteSize()));
    EXPECT_TRUE(result.isZeroTerminated());
    EXPECT_EQ(target->getId(), result.getEncodingId());
    // The encoded 0 behind the text.
    unsigned int zero = 1;
    // getByteSize leaves out the terminator, so the buffer passed on is longer by one encoded
    // zero, 4 bytes in UTF-32, and decoding starts right behind the text.
    EXPECT_NE(-1, target->decodeStrict(&zero, static_cast<const unsigned char*>(result.getData()),
                                       result.getByteSize() + target->getEncodedSize(0),
                                       result.getByteSize()));
    EXPECT_EQ(0u, zero);
  }
}

TEST(CStringTest, BuiltEncodingRule) {
  struct Case {
    const char* name;
    const P<ICharEncoding>& (*encoding)();
    CodePoints inserted;
    // False when the encoding lacks a code point that has to be kept, such as 0xD800 in UTF-16 or
    // the euro in the code page. 0x110000 is dropped instead and leaves it true. Size and length
    // cover the encodable part in either case, so {0x41, 0xD800} measures 2 bytes and 1 code
    // point.
    bool fits;
    int byteSize;
    int length;
  } cases[] = {
      {"utf8 holds surrogates", &getUTF8Encoding, {0x41, 0xD800}, true, 4, 2},
      {"utf8 drops beyond unicode", &getUTF8Encoding, {0x41, 0x110000, 0x42}, true, 2, 2},
      {"utf16 drops beyond unicode", &getUTF16Encoding, {0x110000, 0x41}, true, 2, 1},
      {"utf16 lacks surrogates", &getUTF16Encoding, {0x41, 0xD800}, false, 2, 1},
      {"utf16 holds astral", &getUTF16Encoding, {0x1F600}, true, 4, 1},
      {"utf32 holds any value", &getUTF32Encoding, {0x110000, 0xFFFFFFFF}, true, 8, 2},
      {"latin1 holds all as ?", &getLatin1Encoding, {0x20AC, 0x1F600}, true, 2, 2},
      {"code page lacks euro", &getCPEncoding, {0x41, 0x20AC}, false, 1, 1},
      {"code page holds latin1", &getCPEncoding, {0xE9}, true, 1, 1},
      {"nothing inserted", &getUTF16Encoding, {}, true, 0, 0},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // The row is const, so its data() gives a pointer to const; the copy gives a writable one and
    // lives as long as the reader over it.
    CodePoints inserted = c.inserted;
    TCharSet<unsigned int> units(inserted.data(), static_cast<int>(inserted.size()));
    CodePointReader reader(units);
    internal::EncodedMeasure measure = internal::measureEncoded(*c.encoding(), reader);
    EXPECT_EQ(c.fits, measure.fits);
    EXPECT_EQ(c.byteSize, measure.byteSize);
    EXPECT_EQ(c.length, measure.length);
  }
  // What does not fit is built on the receiver's UTF-8 copy.
  P<IString> wide = makeString(getUTF16Encoding().get(), CodePoints{'a', 0x1F600});
  P<IString> utf8 = CString::toUTF8(*wide);
  EXPECT_EQ(CUTF8CharEncoding::kId, utf8->getEncodingId());
  EXPECT_EQ(hex({'a', 0x1F600}), hex(readAll(*utf8)));
}

// Strings of one class and of two classes order as their texts do.
TEST(CStringTest, CompareToOrdersStringsOfAnyClassByTheirText) {
  P<IString> source = makeString(getUTF16Encoding().get(), CodePoints{'x', 'a', 'b', 'y'});
  struct Case {
    const char* name;
    P<IString> first;
    P<IString> second;
    // Exactly -1, 0 or 1, so swapping the two strings must give the negated value. For the two
    // slices of "xaby", "ab" comes before "xa".
    int expected;
  } cases[] = {
      {"one class, equal", makeString(getUTF16Encoding().get(), CodePoints{'a', 'b'}),
       makeString(getUTF16Encoding().get(), CodePoints{'a', 'b'}), 0},
      {"one class, before", makeString(getUTF16Encoding().get(), CodePoints{'a', 'b'}),
       makeString(getUTF16Encoding().get(), CodePoints{'a', 'c'}), -1},
      {"one class, longer after", makeString(getUTF8Encoding().get(), CodePoints{'a', 'b', 'c'}),
       makeString(getUTF8Encoding().get(), CodePoints{'a', 'b'}), 1},
      {"a slice and a string", source->substring(1, 3),
       makeString(getUTF16Encoding().get(), CodePoints{'a', 'c'}), -1},
      {"two slices", source->substring(1, 3), source->substring(0, 2), -1},
      {"UTF-8 and Latin-1", makeString(getUTF8Encoding().get(), CodePoints{0xE9}),
       makeString(getLatin1Encoding().get(), CodePoints{0xE9}), 0},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_EQ(c.expected, c.first->compareTo(c.second.get()));
    EXPECT_EQ(-c.expected, c.second->compareTo(c.first.get()));
  }
}

TEST(CStringTest, PropertiesAndTypeOrder) {
  for (const auto& choice : testing_support::allEncodings()) {
    CaseLabel label(choice.name);
    P<IString> empty = makeString(choice.get().get(), CodePoints{});
    EXPECT_FALSE(empty->isNull());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(choice.get()->getId(), empty->getEncodingId());
    EXPECT_TRUE(empty->hasEncodingId(choice.get()->getId()));
    // An id that differs by one must be refused.
    EXPECT_FALSE(empty->hasEncodingId(choice.get()->getId() + 1));
    EXPECT_EQ(choice.get().get(), empty->getEncoding().get());
  }
  // Against an object that is not a string, the dynamic types decide.
  P<IString> text = CString::makeEmptyLatin1();
  IBase* encoding = getUTF8Encoding().get();
  // The standard leaves the order given by before() to the implementation, so the expected sign is
  // computed here and not written down.
  int expected = typeid(*text).before(typeid(*encoding)) ? -1 : 1;
  EXPECT_EQ(expected, text->compareTo(encoding));
  EXPECT_TRUE(text->isEmpty());
  EXPECT_TRUE(text->hasEncodingId(getLatin1Encoding()->getId()));
}

}  // namespace
}  // namespace quon
