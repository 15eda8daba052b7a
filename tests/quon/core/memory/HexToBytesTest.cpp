/*
 * Checks that hexToBytes writes decoded digit pairs into a block from a given offset, keeps the
 * bytes before it, and sets the size before it decodes.
 */
#include <gtest/gtest.h>

#include <string>

#include "quon/core/errors/CParseError.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/memory/HexToBytes.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

std::string bytesOf(const IMemoryBlock& block) {
  return std::string(reinterpret_cast<const char*>(block.getData()),
                     static_cast<std::size_t>(block.getSize()));
}

// The final size is the offset plus half the digits, rounded down: "0102" at offset 2 gives 2 + 2
// = 4 bytes. The last digit of "abc" has no partner and is dropped.
TEST(HexToBytesTest, DecodesPairsFromTheOffsetAndSizesTheBlockFirst) {
  struct Case {
    const char* name;
    const char* before;
    const wchar_t* hex;
    int offset;
    std::string after;
  };
  const Case kCases[] = {
      {"both cases", "", L"0aFf", 0, "\x0A\xFF"},
      {"odd length", "", L"abc", 0, "\xAB"},
      {"after kept bytes", "xyz", L"0102", 2, "xy\x01\x02"},
      {"shrinks to offset", "wxyz", L"", 1, "w"},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    testing_support::CaseLabel label(c.name);
    CMemoryBlock block(static_cast<int>(std::string(c.before).size()), c.before);
    hexToBytes(String(c.hex), &block, c.offset);
    EXPECT_EQ(bytesOf(block), c.after);
    ++ran;
  }
  EXPECT_EQ(ran, 4);
}

TEST(HexToBytesTest, BadDigitRaisesAfterTheSizeWasSetAndEarlierBytesStay) {
  CMemoryBlock block(1, "*");
  EXPECT_THROW(hexToBytes(String(L"01zz99"), &block, 1), CParseError);
  // Six digits make 3 bytes, plus the offset of 1. The size is not rolled back when "zz" raises
  // the error, so a caller that catches it holds a partly written block.
  EXPECT_EQ(block.getSize(), 4);
  EXPECT_EQ(block.getData()[0], '*');
  EXPECT_EQ(block.getData()[1], 0x01);
}

}  // namespace
}  // namespace quon
