#include "quon/text/UnicodeTable.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "quon/text/PackedUnicodeTable.h"

namespace quon {
namespace {

// Read by a static initialiser: the table must already work then, whatever
// the order in which static constructors run.
const int kLowerAOnStartUp = UnicodeTable::instance().mapLower('A');

enum class Op { kLower, kUpper, kTitle };

int apply(const UnicodeTable& table, Op op, int c) {
  switch (op) {
    case Op::kLower:
      return table.mapLower(c);
    case Op::kUpper:
      return table.mapUpper(c);
    case Op::kTitle:
      return table.mapTitle(c);
  }
  return c;
}

TEST(UnicodeTableTest, WorksFromStaticInitialisers) { EXPECT_EQ(kLowerAOnStartUp, 'a'); }

TEST(UnicodeTableTest, ProcessTableCoversUnicode40) {
  // The count is one past the last listed code point, U+2FA1D.
  EXPECT_EQ(UnicodeTable::instance().getCount(), 0x2FA1E);
  EXPECT_EQ(&UnicodeTable::instance(), &UnicodeTable::instance());
}

// The mappings are one code point to one code point, so sharp s stays as it is: its full uppercase
// form is two letters. The DZ digraphs have a title form, U+01C5, that differs from the upper form
// U+01C4. Values outside the table, negative ones included, must come back unchanged. 0x110041
// ends in the bits of 'A', so a lookup by its low 16 bits alone would shift it.
TEST(UnicodeTableTest, KnownMappings) {
  struct Case {
    const char* name;
    Op op;
    int in, out;
  } cases[] = {
      {"lower A", Op::kLower, 'A', 'a'},
      {"upper a", Op::kUpper, 'a', 'A'},
      {"lower dotted capital I", Op::kLower, 0x0130, 0x0069},
      {"upper dotless i", Op::kUpper, 0x0131, 0x0049},
      {"title dz digraph", Op::kTitle, 0x01C6, 0x01C5},
      {"upper dz digraph", Op::kUpper, 0x01C6, 0x01C4},
      {"title DZ digraph", Op::kTitle, 0x01C4, 0x01C5},
      {"title capital A unchanged", Op::kTitle, 'A', 'A'},
      {"lower ohm sign", Op::kLower, 0x2126, 0x03C9},
      {"lower kelvin sign", Op::kLower, 0x212A, 0x006B},
      {"upper y diaeresis", Op::kUpper, 0x00FF, 0x0178},
      {"lower deseret", Op::kLower, 0x10400, 0x10428},
      {"upper deseret", Op::kUpper, 0x10428, 0x10400},
      {"upper final sigma", Op::kUpper, 0x03C2, 0x03A3},
      {"lower final sigma unchanged", Op::kLower, 0x03C2, 0x03C2},
      {"upper sharp s unchanged", Op::kUpper, 0x00DF, 0x00DF},
      {"lower sharp s unchanged", Op::kLower, 0x00DF, 0x00DF},
      {"glagolitic is after 4.0", Op::kLower, 0x2C00, 0x2C00},
      {"last listed code point", Op::kLower, 0x2FA1D, 0x2FA1D},
      {"first code point past the table", Op::kUpper, 0x2FA1E, 0x2FA1E},
      {"past U+10FFFF", Op::kLower, 0x110041, 0x110041},
      {"minus one", Op::kLower, -1, -1},
      {"most negative", Op::kUpper, INT32_MIN, INT32_MIN},
      {"most negative title", Op::kTitle, INT32_MIN + 'A', INT32_MIN + 'A'},
  };
  const UnicodeTable& table = UnicodeTable::instance();
  for (const Case& c : cases) EXPECT_EQ(apply(table, c.op, c.in), c.out) << c.name;
}

TEST(UnicodeTableTest, KnownCategories) {
  struct Case {
    const char* name;
    int c;
    int category;
  } cases[] = {
      {"capital A", 'A', 0x11},
      {"small a", 'a', 0x12},
      {"title Dz", 0x01C5, 0x13},
      {"digit zero", '0', 0x31},
      {"space", ' ', 0x61},
      {"null", 0, 0x71},
      {"first CJK ideograph", 0x4E00, 0x10},
      {"inner CJK ideograph", 0x4E01, 0x00},  // ranges carry their ends only
      {"unassigned", 0x0378, 0x00},
      {"past the table", 0x2FA1E, 0x00},
      {"negative", -5, 0x00},
  };
  const UnicodeTable& table = UnicodeTable::instance();
  for (const Case& c : cases) EXPECT_EQ(table.getCategory(c.c), c.category) << c.name;
}

// A small table that unpacks: 130 code points, one category block, two
// delta blocks. Each array exercises a different run form.
const unsigned char kCategoryIndex[] = {0xC1, 0x00};         // 2 x block 0
const unsigned char kCategoryBlocks[] = {0x80, 0x3F, 0x12};  // 128 x Ll
const unsigned char kLowerIndex[] = {0x01};                  // block 1, no prefix
const unsigned char kUpperIndex[] = {0xC0, 0x00};            // block 0, run of 1
const unsigned char kTitleIndex[] = {0x01};
const unsigned char kDeltaBlocks[] = {
    0x81, 0xBF, 0x00, 0x00,  // block 0: 512 x 0
    0x00, 0x05,              // block 1: +5, then
    0x81, 0xBE, 0x7F, 0xFF,  //          511 x -1
};

PackedUnicodeTable smallTable() {
  // The last two numbers are the counts of category blocks and delta blocks. For 130 code points
  // the category index needs two entries, as a category block covers 128, while each delta index
  // needs one, as a delta block covers 512.
  return {130,
          {kCategoryIndex, sizeof kCategoryIndex},
          {kCategoryBlocks, sizeof kCategoryBlocks},
          {kLowerIndex, sizeof kLowerIndex},
          {kUpperIndex, sizeof kUpperIndex},
          {kTitleIndex, sizeof kTitleIndex},
          {kDeltaBlocks, sizeof kDeltaBlocks},
          1,
          2};
}

// Lower and title use block 1: 0 maps to 0 + 5, 1 to 1 - 1 = 0 and 129 to 128. Upper uses the
// all-zero block 0, so 77 stays 77. 130 is the first value past the count and stays unchanged,
// although the delta block reaches further.
TEST(UnicodeTableBuildTest, UnpacksEveryRunForm) {
  UnicodeTable table;
  ASSERT_TRUE(table.build(smallTable()));
  EXPECT_EQ(table.getCount(), 130);
  EXPECT_EQ(table.mapLower(0), 5);
  EXPECT_EQ(table.mapLower(1), 0);
  EXPECT_EQ(table.mapLower(129), 128);
  EXPECT_EQ(table.mapLower(130), 130);
  EXPECT_EQ(table.mapUpper(77), 77);
  EXPECT_EQ(table.mapTitle(0), 5);
  EXPECT_EQ(table.getCategory(129), 0x12);
  EXPECT_EQ(table.getCategory(130), 0);
}

TEST(UnicodeTableBuildTest, ClearEmptiesTheTable) {
  UnicodeTable table;
  ASSERT_TRUE(table.build(smallTable()));
  table.clear();
  EXPECT_EQ(table.getCount(), 0);
  // Before clear() this lookup gave 5, so 0 shows that the mapping is gone and not just the count.
  EXPECT_EQ(table.mapLower(0), 0);
  EXPECT_EQ(table.getCategory(0), 0);
}

// Takes the array by reference so that its length is deduced. The result only points at the bytes,
// so the array must outlive it.
template <size_t N>
PackedArray packed(const unsigned char (&bytes)[N]) {
  return {bytes, static_cast<int>(N)};
}

TEST(UnicodeTableBuildTest, MalformedDataFailsAndLeavesTableEmpty) {
  static const unsigned char kShortBlock[] = {0x80, 0x3E, 0x12};  // 127 of 128
  static const unsigned char kRunTooMany[] = {0xC1, 0x00, 0x00};
  static const unsigned char kRunTooLong[] = {0xC2, 0x00};
  static const unsigned char kPrefixCutOff[] = {0x81, 0xBF, 0x00, 0x00, 0x00, 0x05, 0x81};
  static const unsigned char kValueCutOff[] = {0x81, 0xBF, 0x00, 0x00, 0x00,
                                               0x05, 0x81, 0xBE, 0x7F};
  static const unsigned char kNoSuchDeltaBlock[] = {0x02};
  static const unsigned char kNoSuchCategoryBlock[] = {0x00, 0x01};
  struct Case {
    const char* name;
    void (*breakIt)(PackedUnicodeTable&);
  } cases[] = {
      {"one element short", [](PackedUnicodeTable& t) { t.categoryBlocks = packed(kShortBlock); }},
      {"one run too many", [](PackedUnicodeTable& t) { t.categoryIndex = packed(kRunTooMany); }},
      {"run past the end", [](PackedUnicodeTable& t) { t.categoryIndex = packed(kRunTooLong); }},
      {"two-byte prefix cut off",
       [](PackedUnicodeTable& t) { t.deltaBlocks = packed(kPrefixCutOff); }},
      {"value cut off", [](PackedUnicodeTable& t) { t.deltaBlocks = packed(kValueCutOff); }},
      {"empty array", [](PackedUnicodeTable& t) { t.lowerIndex.length = 0; }},
      {"delta block number out of range",
       [](PackedUnicodeTable& t) { t.upperIndex = packed(kNoSuchDeltaBlock); }},
      {"category block number out of range",
       [](PackedUnicodeTable& t) { t.categoryIndex = packed(kNoSuchCategoryBlock); }},
      {"count needs another index entry", [](PackedUnicodeTable& t) { t.codePointCount = 513; }},
      {"count needs fewer index entries", [](PackedUnicodeTable& t) { t.codePointCount = 128; }},
      {"negative count", [](PackedUnicodeTable& t) { t.codePointCount = -1; }},
      {"count beyond Unicode", [](PackedUnicodeTable& t) { t.codePointCount = 0x7FFFFFFF; }},
      {"one delta block too many", [](PackedUnicodeTable& t) { t.deltaBlockCount = 3; }},
      {"one category block too few", [](PackedUnicodeTable& t) { t.categoryBlockCount = 0; }},
      {"huge block count", [](PackedUnicodeTable& t) { t.deltaBlockCount = 0x7FFFFFFF; }},
      {"negative length", [](PackedUnicodeTable& t) { t.titleIndex.length = -1; }},
  };
  for (const Case& c : cases) {
    UnicodeTable table;
    ASSERT_TRUE(table.build(smallTable())) << c.name;
    PackedUnicodeTable broken = smallTable();
    c.breakIt(broken);
    EXPECT_FALSE(table.build(broken)) << c.name;
    EXPECT_EQ(table.getCount(), 0) << c.name;
    EXPECT_EQ(table.mapLower(0), 0) << c.name;
  }
}

TEST(UnicodeTableBuildTest, CommittedDataWithWrongCountFails) {
  // 512 code points are one delta block or four category blocks, so either change makes the index
  // arrays too long or too short. The change is made to a copy, and the built-in data stays as it
  // is.
  for (int delta : {-512, 512}) {
    PackedUnicodeTable broken = kPackedUnicodeTable;
    broken.codePointCount += delta;
    UnicodeTable table;
    EXPECT_FALSE(table.build(broken)) << "count changed by " << delta;
  }
}

TEST(UnicodeTableDeathTest, BrokenBuiltInDataEndsTheProcess) {
  PackedUnicodeTable broken = smallTable();
  broken.deltaBlockCount = 3;
  UnicodeTable table;
  // The call runs in a child process, which must end and print this text to its error output; the
  // test process goes on.
  EXPECT_DEATH(table.buildOrAbort(broken), "Unicode case table does not unpack");
}

}  // namespace
}  // namespace quon
