/*
 * Checks that a reader yields the right code points at the right positions, over encoded strings,
 * raw text and character sets. Each test drives the same cycle: next() moves on and reports
 * whether there was a code point, and only then are current() and currentPosition() read. The
 * fixture keeps its code points beside the UTF-8 string made from them, so expected results come
 * from the list and from getPosition(), independently of the reader. The later tests make their
 * own text, to cover other encodings, lengths and malformed input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;
using testing_support::makeString;

// Forty code points of one to four UTF-8 bytes: more than two chunks.
CodePoints fortyCodePoints() {
  // Adding i / 4, at most 9, keeps each value in its byte length yet makes all forty distinct, so
  // a misplaced read shows. For i = 5 it is 0xE9 + 1 = 0xEA, still two bytes.
  static const unsigned int kinds[] = {'a', 0xE9, 0x20AC, 0x1F600};
  CodePoints codePoints;
  for (int i = 0; i < 40; ++i) codePoints.push_back(kinds[i % 4] + i / 4);
  return codePoints;
}

// The two lists run in parallel: entry i of both belongs to the same code point.
struct Read {
  CodePoints codePoints;
  std::vector<StringPosition> positions;
};

// Takes the reader by reference and leaves it exhausted, so callers can go on to check its end
// state or seek it again.
Read readRest(CodePointReader& reader) {
  Read read;
  while (reader.next()) {
    read.codePoints.push_back(reader.current());
    read.positions.push_back(reader.currentPosition());
  }
  return read;
}

class CodePointReaderTest : public ::testing::Test {
 protected:
  CodePointReaderTest()
      : codePoints_(fortyCodePoints()), text_(makeString(getUTF8Encoding().get(), codePoints_)) {}

  // Code points [from, to) of the text, and their positions.
  Read expected(int from, int to, bool backward = false) const {
    Read read;
    for (int i = from; i < to; ++i) {
      read.codePoints.push_back(codePoints_[i]);
      read.positions.push_back(text_->getPosition(i));
    }
    // The range stays in text order and only the result is turned: expected(0, 3, true) gives code
    // points 2, 1, 0.
    if (backward) {
      std::reverse(read.codePoints.begin(), read.codePoints.end());
      std::reverse(read.positions.begin(), read.positions.end());
    }
    return read;
  }

  void expectRead(const Read& expected, const Read& actual) const {
    EXPECT_EQ(hex(expected.codePoints), hex(actual.codePoints));
    // The sizes must match before the loop indexes both lists. A failure here leaves this helper
    // only, not the calling test.
    ASSERT_EQ(expected.positions.size(), actual.positions.size());
    for (std::size_t i = 0; i < expected.positions.size(); ++i) {
      EXPECT_EQ(expected.positions[i].index, actual.positions[i].index) << i;
      EXPECT_EQ(expected.positions[i].offset, actual.positions[i].offset) << i;
    }
  }

  // Must stay declared before text_: members are initialised in this order, and text_ is encoded
  // from it.
  CodePoints codePoints_;
  P<IString> text_;
};

TEST_F(CodePointReaderTest, ReadsInBothDirectionsFromAnyOrigin) {
  struct Case {
    const char* name;
    StringPosition origin;
    CodePointReader::Direction direction;
    int from, to;
    int remaining;
  } cases[] = {
      {"forward from start", StringPosition::START, CodePointReader::kForward, 0, 40, 40},
      {"forward from 20", {20, -1}, CodePointReader::kForward, 20, 40, 20},
      {"forward from END", StringPosition::END, CodePointReader::kForward, 40, 40, 0},
      {"backward from END", StringPosition::END, CodePointReader::kBackward, 0, 40, 40},
      {"backward from 20", {20, -1}, CodePointReader::kBackward, 0, 20, 20},
      {"backward from start", StringPosition::START, CodePointReader::kBackward, 0, 0, 0},
  };
  for (Case& c : cases) {
    CaseLabel label(c.name);
    // The rows for 20 give an index only, as the offset depends on the encoding: five groups of 1
    // + 2 + 3 + 4 bytes, 50 bytes, come before it.
    if (c.origin.offset == -1) c.origin = text_->getPosition(c.origin.index);
    CodePointReader reader(*text_, c.origin, -1, c.direction);
    EXPECT_EQ(c.remaining, reader.remainingLength());
    // Reading backward, the origin itself is excluded: from 20 the first code point is number 19.
    expectRead(expected(c.from, c.to, c.direction == CodePointReader::kBackward), readRest(reader));
    // END marks exhaustion in both directions, even when a backward reader stops at the start of
    // the text.
    EXPECT_EQ(StringPosition::END, reader.currentPosition());
    EXPECT_FALSE(reader.next());
  }
}

TEST_F(CodePointReaderTest, SeeksWithinAndAcrossChunks) {
  CodePointReader reader(*text_);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(reader.next());
  reader.seek(text_->getPosition(2));  // inside the decoded chunk
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(codePoints_[2], reader.current());
  EXPECT_EQ(2, reader.currentPosition().index);

  reader.seek(text_->getPosition(30));  // beyond it
  expectRead(expected(30, 40), readRest(reader));

  reader.seek(StringPosition::START);  // back, after reading to the end
  expectRead(expected(0, 40), readRest(reader));

  reader.seek(StringPosition::END);
  EXPECT_FALSE(reader.next());

  CodePointReader backward(*text_, StringPosition::END, -1, CodePointReader::kBackward);
  ASSERT_TRUE(backward.next());
  // A seek keeps the direction, so the next code point is the one before position 3.
  backward.seek(text_->getPosition(3));
  expectRead(expected(0, 3, true), readRest(backward));
}

TEST_F(CodePointReaderTest, CopiesReadOnTheirOwn) {
  CodePointReader reader(*text_);
  for (int i = 0; i < 10; ++i) reader.next();
  // Both readers now stand after code point 9. Draining the copy must not move the original, which
  // still reads number 10.
  CodePointReader copy = reader;
  expectRead(expected(10, 40), readRest(copy));
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(codePoints_[10], reader.current());
}

TEST_F(CodePointReaderTest, LengthLimitsForwardReading) {
  // The limit counts code points, not bytes: these ten take 23 bytes.
  CodePointReader reader(*text_, StringPosition::START, 10);
  EXPECT_EQ(10, reader.remainingLength());
  expectRead(expected(0, 10), readRest(reader));
}

TEST(CodePointReaderTextTest, ReadsTextsAndSets) {
  unsigned int utf32[] = {1, 2, 3, 0};
  wchar_t wideSet[] = {L'a', 0xD83D, 0xDE00, 0};
  char narrowSet[] = {'x', '\xE9', 0};
  TCharSet<unsigned int> units(utf32);
  TCharSet<wchar_t> wideUnits(wideSet);
  TCharSet<char> narrowUnits(narrowSet);
  struct Case {
    const char* name;
    CodePointReader reader;
    // In UTF-16 a count of units does not settle the count of code points, since a surrogate pair
    // is two units, so even a text given with its length starts at -1.
    int knownBefore;  // the length known without reading, -1 if none
    CodePoints codePoints;
  } cases[] = {
      {"latin1 text", CodePointReader("h\xE9llo"), 5, {'h', 0xE9, 'l', 'l', 'o'}},
      {"latin1 text with length", CodePointReader("hello", 2), 2, {'h', 'e'}},
      {"utf16 text", CodePointReader(L"a\xD83D\xDE00z"), -1, {'a', 0x1F600, 'z'}},
      {"utf16 text with units", CodePointReader(L"abc", 2), -1, {'a', 'b'}},
      {"utf32 set", CodePointReader(units), 3, {1, 2, 3}},
      {"utf16 set", CodePointReader(wideUnits), -1, {'a', 0x1F600}},
      {"latin1 set", CodePointReader(narrowUnits), 2, {'x', 0xE9}},
      {"empty text", CodePointReader(L""), -1, {}},
  };
  for (Case& c : cases) {
    CaseLabel label(c.name);
    // Has to come before the loop, because reading fills in the length.
    EXPECT_EQ(c.knownBefore, c.reader.knownLength());
    CodePoints read;
    while (c.reader.next()) read.push_back(c.reader.current());
    EXPECT_EQ(hex(c.codePoints), hex(read));
    // Reading forward to the end leaves the length known.
    EXPECT_EQ(static_cast<int>(c.codePoints.size()), c.reader.knownLength());
  }
  // A set's count of -1 is resolved once and stored back.
  EXPECT_EQ(3, units.count);
  // Counts units without the closing 0: three here, though they read as two code points.
  EXPECT_EQ(3, wideUnits.count);
  EXPECT_EQ(2, narrowUnits.count);
}

TEST(CodePointReaderTextTest, CountsAnUnknownLengthOnlyWhenAsked) {
  CodePointReader reader(L"a\xD83D\xDE00z");
  EXPECT_EQ(-1, reader.knownLength());
  // Asking makes the reader count and keep the result: four units, three code points.
  EXPECT_EQ(3, reader.remainingLength());
  EXPECT_EQ(3, reader.knownLength());

  CodePointReader backward(L"ab\xD83D\xDE00", -1, CodePointReader::kBackward);
  CodePoints read;
  while (backward.next()) read.push_back(backward.current());
  // The pair is met low half first and must still be joined into one code point.
  EXPECT_EQ(hex({0x1F600, 'b', 'a'}), hex(read));
}

TEST(CodePointReaderTextTest, SkipsMalformedBytesOfAString) {
  // A stray continuation byte, 'A', a byte never valid in UTF-8, the two bytes of 0xE9, and a lead
  // byte cut off by the end.
  const testing_support::Bytes bytes = {0x80, 0x41, 0xFF, 0xC3, 0xA9, 0xE2};
  P<IString> text = makeString(getUTF8Encoding().get(), bytes);
  CodePointReader reader(*text);
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(0x41u, reader.current());
  // Skipped bytes take no index: 'A' is the second byte but code point 0.
  EXPECT_EQ(0, reader.currentPosition().index);
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(0xE9u, reader.current());
  EXPECT_EQ(text->getPosition(1), reader.currentPosition());
  EXPECT_FALSE(reader.next());
}

TEST(CodePointReaderTextTest, CodePageCannotBeReadBackward) {
  P<IString> text = makeString(getCPEncoding().get(), CodePoints{'a', 'b'});
  CodePointReader forward(*text);
  EXPECT_TRUE(forward.next());
  // Making the backward reader must succeed; the error is raised by its first next().
  CodePointReader backward(*text, StringPosition::END, -1, CodePointReader::kBackward);
  EXPECT_THROW(backward.next(), CMethodNotImplementedError);
}

}  // namespace
}  // namespace quon
