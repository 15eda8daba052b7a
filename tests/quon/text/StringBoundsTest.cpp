// Indexes and offsets outside a string read nothing: neither behind its end
// nor before its start, which for a slice is a byte of its owner's buffer.
#include <gtest/gtest.h>

#include <climits>

#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::makeString;

// These tests ask for code points outside a string's range in every encoding and expect an answer
// of nothing: offset -1, an end position or code point 0. The first works on whole strings, the
// second on a slice whose neighbours lie in the same buffer, the third on the raw decoders. The
// texts place a recognisable letter just outside the range, so a stray read would return X or Y
// instead of 0.
TEST(StringBoundsTest, OffsetsOfIndexesBeyondTheEndAreMinusOne) {
  struct Case {
    const char* name;
    int index;
  };
  // At four bytes per code point, 2^29 + 1 becomes 2^31 + 4, negative in 32 bits, and 0x40000000
  // becomes 2^32, which is 0. A range check made only after the multiplication would accept the
  // second and find the 'a'.
  const Case cases[] = {
      {"one past the length", 3},
      {"2^29 + 1, whose UTF-32 offset wraps negative", (1 << 29) + 1},
      {"0x40000000, whose UTF-32 offset wraps to 0", 0x40000000},
      {"the largest index", INT_MAX},
      {"below 0", -2},
  };
  int ran = 0;
  for (const auto& choice : testing_support::allEncodings()) {
    ICharEncoding* encoding = choice.get().get();
    P<IString> text = makeString(encoding, CodePoints{'a', 'b'});
    const unsigned char* data = static_cast<const unsigned char*>(text->getData());
    for (const Case& c : cases) {
      CaseLabel label(std::string(choice.name) + ", " + c.name);
      EXPECT_EQ(-1, encoding->getCharOffset(data, text->getByteSize(), c.index));
      // The negative index is tried on the encoding alone.
      if (c.index < 0) continue;
      EXPECT_TRUE(text->getPosition(c.index).isEnd());
      EXPECT_EQ(0u, text->getChar(c.index));
      EXPECT_EQ(0u, text->charAt(c.index));
      ++ran;
    }
  }
  EXPECT_GT(ran, 0);
}

TEST(StringBoundsTest, ASliceReadsNothingOfItsOwnerOutsideItsRange) {
  for (const auto& choice : testing_support::allEncodings()) {
    CaseLabel label(choice.name);
    P<IString> owner = makeString(choice.get().get(), CodePoints{'X', 'A', 'B', 'Y'});
    // The end index is exclusive, so the slice holds the owner's indexes 1 and 2, and its own
    // index 2 is where the Y stands.
    P<IString> slice = owner->substring(1, 3);
    ASSERT_EQ(2, slice->getLength());
    EXPECT_EQ(static_cast<unsigned int>('A'), slice->getChar(0));
    EXPECT_EQ(static_cast<unsigned int>('B'), slice->getChar(1));
    EXPECT_EQ(0u, slice->getChar(2)) << "the Y behind the slice";
    EXPECT_EQ(0u, slice->getChar(5)) << "an index beyond the end";
    EXPECT_TRUE(slice->getPosition(5).isEnd());
  }
}

TEST(StringBoundsTest, DecodersAnswerNothingForAnOffsetBeforeTheBuffer) {
  for (const auto& choice : testing_support::allEncodings()) {
    CaseLabel label(choice.name);
    const ICharEncoding& encoding = *choice.get();
    // The decoders get the buffer from its second code point on, so that a
    // read at offset -1 would find the X.
    P<IString> text = makeString(choice.get().get(), CodePoints{'X', 'A'});
    const unsigned char* data = static_cast<const unsigned char*>(text->getData());
    // This is the byte size of X, so offset -first from rest is exactly where X begins.
    const int first = encoding.getCharOffset(data, text->getByteSize(), 1);
    const unsigned char* rest = data + first;
    const int restSize = text->getByteSize() - first;
    for (int offset : {-1, -first, INT_MIN}) {
      CaseLabel offsetLabel(offset);
      unsigned int codePoint = 0;
      EXPECT_EQ(-1, encoding.decodeNext(&codePoint, rest, restSize, offset));
      EXPECT_EQ(-1, encoding.decodeStrict(&codePoint, rest, restSize, offset));
      EXPECT_EQ(0u, codePoint);
    }
  }
}

}  // namespace
}  // namespace quon
