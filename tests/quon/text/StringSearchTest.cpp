// Comparison, search, tokens and counting over every pair of storage
// encodings and argument forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/IString.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/StringForms.h"

namespace quon {
namespace {

using testing_support::allEncodings;
using testing_support::allTextForms;
using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;
using testing_support::pairName;
using testing_support::readAll;
using testing_support::RowRuns;
using testing_support::storedString;
using testing_support::TextArg;

// Stops at the first zero, so a text holding U+0000 has to be spelled as a list of numbers. Only
// plain ASCII belongs here, because a char above 0x7F could widen to a huge value where char is
// signed.
CodePoints cps(const char* ascii) { return CodePoints(ascii, ascii + std::strlen(ascii)); }

// The operation decides which numbers of a row are used: compare and equals take start and count,
// starts-with and both finds take start alone, ends-with and count take neither.
enum class Op { kCompare, kEquals, kStartsWith, kEndsWith, kFind, kFindLast, kCount };

// One row of the text table, independent of storage. A start of -1 means the end of the string,
// and a count of -1 means no limit. A count bounds both sides: "abX" against "abY" with count 2
// compares "ab" with "ab" and gives 0.
struct TextCase {
  const char* name;
  Op op;
  bool ignoreCase;
  CodePoints self;
  CodePoints text;
  int start;
  int count;
  // The comparison, 1 or 0 for a test, the index found (-1 for none) or the count.
  int expected;
};

// Runs |c| on |self| with the argument in its form. Searches also check
// that the position found is the position of its index.
int run(const TextCase& c, const IString& self, const TextArg& arg) {
  // The generic lambda is instantiated for each pointer type that apply passes, so a single switch
  // reaches the wide, the Latin-1 and the string overload of every operation. The explicit int
  // return type lets the bool results and the indexes share it.
  return arg.apply([&](auto text) -> int {
    StringPosition found;
    switch (c.op) {
      // The result is handed back unscaled and matched with EXPECT_EQ, so compare has to return
      // exactly -1, 0 or 1 and not just a value of the right sign.
      case Op::kCompare:
        return c.ignoreCase ? self.compareIgnoreCase(text, c.start, c.count)
                            : self.compare(text, c.start, c.count);
      case Op::kEquals:
        return c.ignoreCase ? self.equalsIgnoreCase(text, c.start, c.count)
                            : self.equals(text, c.start, c.count);
      case Op::kStartsWith:
        return c.ignoreCase ? self.startsWithIgnoreCase(text, c.start)
                            : self.startsWith(text, c.start);
      case Op::kEndsWith:
        return c.ignoreCase ? self.endsWithIgnoreCase(text) : self.endsWith(text);
      case Op::kCount:
        return c.ignoreCase ? self.countIgnoreCase(text) : self.count(text);
      case Op::kFind:
        // Both finds only fill found and break, so that the position check behind the switch
        // covers them. The other operations have returned by then.
        found = c.ignoreCase ? self.findIgnoreCase(text, c.start) : self.find(text, c.start);
        break;
      case Op::kFindLast:
        found =
            c.ignoreCase ? self.findLastIgnoreCase(text, c.start) : self.findLast(text, c.start);
        break;
    }
    // This has to come before the offset check, since the end position stands for no match and has
    // no index to look up.
    if (found.isEnd()) return -1;
    // Index counts code points while offset depends on the storage, so a search could get one
    // right and the other wrong. In UTF-16, "ab" behind U+1F600 has index 1 although two units
    // precede it. EXPECT_EQ is used because the ASSERT macros cannot return from a lambda that
    // yields int.
    EXPECT_EQ(self.getPosition(found.index).offset, found.offset) << "offset of the match";
    return found.index;
  });
}

// Order follows code points, not storage units: U+1F600 sorts after U+FFFD although its first
// UTF-16 unit, 0xD83D, is smaller. Ignoring case folds one code point to one, so U+212A equals
// "k", but U+00DF does not equal "ss" and final sigma stays apart from sigma. Finding last may
// overlap ("aa" in "aaa" is at 1), while counting may not ("aa" in "aaaa" counts 2). An empty text
// is found at the start index, or at the length when searching backwards from the end, yet it
// counts 0.
const TextCase kTextCases[] = {
    {"compare less", Op::kCompare, false, cps("abc"), cps("abd"), 0, -1, -1},
    {"compare longer", Op::kCompare, false, cps("abc"), cps("ab"), 0, -1, 1},
    {"compare equal", Op::kCompare, false, cps("abc"), cps("abc"), 0, -1, 0},
    {"compare shorter", Op::kCompare, false, cps("abc"), cps("abcd"), 0, -1, -1},
    {"compare counted", Op::kCompare, false, cps("abX"), cps("ab"), 0, 2, 0},
    {"compare counted past text", Op::kCompare, false, cps("abX"), cps("abY"), 0, 2, 0},
    {"compare empty", Op::kCompare, false, {}, {}, 0, -1, 0},
    {"compare from start", Op::kCompare, false, cps("abc"), cps("bc"), 1, -1, 0},
    {"compare from end", Op::kCompare, false, cps("abc"), cps("a"), -1, -1, -1},
    {"compare end with empty", Op::kCompare, false, cps("abc"), {}, -1, -1, 0},
    {"compare exact case", Op::kCompare, false, cps("A"), cps("a"), 0, -1, -1},
    {"order is unsigned", Op::kCompare, false, {0x80000000u}, cps("a"), 0, -1, 1},
    {"astral after BMP", Op::kCompare, false, {'a', 0x1F600}, {'a', 0xFFFD}, 0, -1, 1},
    {"BMP before astral", Op::kCompare, false, {0xFFFD}, {0x10000}, 0, -1, -1},
    {"ic equal", Op::kCompare, true, cps("ABC"), cps("abc"), 0, -1, 0},
    {"ic orders folded", Op::kCompare, true, cps("A"), cps("b"), 0, -1, -1},
    {"ic kelvin", Op::kCompare, true, {0x212A}, cps("k"), 0, -1, 0},
    {"ic sigma", Op::kCompare, true, {0x3A3}, {0x3C3}, 0, -1, 0},
    {"ic dotted I", Op::kCompare, true, {0x130}, cps("i"), 0, -1, 0},
    {"ic deseret", Op::kCompare, true, {'x', 0x10400}, {'X', 0x10428}, 0, -1, 0},
    {"ic final sigma", Op::kCompare, true, {0x3C2}, {0x3C3}, 0, -1, -1},
    {"ic long s", Op::kCompare, true, {0x17F}, cps("s"), 0, -1, 1},
    {"ic sharp s", Op::kCompare, true, {0xDF}, cps("ss"), 0, -1, 1},

    {"equals longer", Op::kEquals, false, cps("abcd"), cps("abc"), 0, -1, 0},
    {"equals shorter", Op::kEquals, false, cps("ab"), cps("abc"), 0, -1, 0},
    {"equals counted", Op::kEquals, false, cps("abX"), cps("abc"), 0, 2, 1},
    {"equals rest", Op::kEquals, false, cps("xabc"), cps("abc"), 1, -1, 1},
    {"equals empty at end", Op::kEquals, false, cps("ab"), {}, -1, -1, 1},
    {"ic equals sigma", Op::kEquals, true, {0x3A3, 'x'}, {0x3C3, 'X'}, 0, -1, 1},
    {"ic equals deseret", Op::kEquals, true, {0x10400}, {0x10428}, 0, -1, 1},
    {"ic equals kelvin", Op::kEquals, true, {0x212A}, cps("K"), 0, -1, 1},
    {"ic not sharp s", Op::kEquals, true, {0xDF}, cps("ss"), 0, -1, 0},
    {"ic not long s", Op::kEquals, true, {0x17F}, cps("s"), 0, -1, 0},
    {"ic not final sigma", Op::kEquals, true, {0x3C2}, {0x3C3}, 0, -1, 0},
    {"exact not sigma", Op::kEquals, false, {0x3A3}, {0x3C3}, 0, -1, 0},

    {"starts with empty", Op::kStartsWith, false, cps("abc"), {}, 0, 0, 1},
    {"starts with prefix", Op::kStartsWith, false, cps("abc"), cps("ab"), 0, 0, 1},
    {"starts with at index", Op::kStartsWith, false, cps("abc"), cps("bc"), 1, 0, 1},
    {"starts with longer", Op::kStartsWith, false, cps("ab"), cps("abc"), 0, 0, 0},
    {"ic starts with", Op::kStartsWith, true, cps("ABc"), cps("ab"), 0, 0, 1},
    {"ends with empty", Op::kEndsWith, false, cps("abc"), {}, 0, 0, 1},
    {"ends with suffix", Op::kEndsWith, false, cps("abc"), cps("bc"), 0, 0, 1},
    {"ends with longer", Op::kEndsWith, false, cps("bc"), cps("abc"), 0, 0, 0},
    {"ends with other", Op::kEndsWith, false, cps("abc"), cps("bd"), 0, 0, 0},
    {"ends with astral", Op::kEndsWith, false, {'a', 0x1F600}, {0x1F600}, 0, 0, 1},
    {"ic ends with", Op::kEndsWith, true, cps("abC"), cps("BC"), 0, 0, 1},

    {"find empty", Op::kFind, false, cps("abcdef"), {}, 3, 0, 3},
    {"find none", Op::kFind, false, cps("abc"), cps("x"), 0, 0, -1},
    {"find longer", Op::kFind, false, cps("abc"), cps("abcd"), 0, 0, -1},
    {"find longer than rest", Op::kFind, false, cps("abcab"), cps("abc"), 1, 0, -1},
    {"find first", Op::kFind, false, cps("abcbc"), cps("bc"), 0, 0, 1},
    {"find from", Op::kFind, false, cps("abcbc"), cps("bc"), 2, 0, 3},
    {"find after false start", Op::kFind, false, cps("aaab"), cps("aab"), 0, 0, 1},
    {"find at the very end", Op::kFind, false, cps("xyz"), cps("z"), 0, 0, 2},
    {"find cut off at end", Op::kFind, false, cps("xyzab"), cps("abc"), 0, 0, -1},
    {"find behind a pair", Op::kFind, false, {0x1F600, 'a', 'b'}, cps("ab"), 0, 0, 1},
    {"find a pair", Op::kFind, false, {'a', 0x1F600, 'b'}, {0x1F600, 'b'}, 0, 0, 1},
    {"ic find", Op::kFind, true, cps("abc"), cps("BC"), 0, 0, 1},
    {"ic find sigma", Op::kFind, true, {'x', 0x3A3}, {0x3C3}, 0, 0, 1},
    {"exact find no fold", Op::kFind, false, cps("abc"), cps("BC"), 0, 0, -1},
    {"find last", Op::kFindLast, false, cps("abab"), cps("a"), -1, 0, 2},
    {"find last before", Op::kFindLast, false, cps("abab"), cps("a"), 1, 0, 0},
    {"find last text", Op::kFindLast, false, cps("abab"), cps("ab"), -1, 0, 2},
    {"find last overlapping", Op::kFindLast, false, cps("aaa"), cps("aa"), -1, 0, 1},
    {"find last empty", Op::kFindLast, false, cps("abab"), {}, -1, 0, 4},
    {"find last empty from", Op::kFindLast, false, cps("abab"), {}, 1, 0, 1},
    {"find last longer", Op::kFindLast, false, cps("ab"), cps("abc"), -1, 0, -1},
    {"find last none before", Op::kFindLast, false, cps("xab"), cps("ab"), 0, 0, -1},
    {"ic find last", Op::kFindLast, true, cps("abAB"), cps("ab"), -1, 0, 2},

    {"count non-overlapping", Op::kCount, false, cps("aaaa"), cps("aa"), 0, 0, 2},
    {"count letters", Op::kCount, false, cps("banana"), cps("a"), 0, 0, 3},
    {"count empty text", Op::kCount, false, cps("banana"), {}, 0, 0, 0},
    {"count astral", Op::kCount, false, {0x1F600, 'x', 0x1F600}, {0x1F600}, 0, 0, 2},
    {"ic count", Op::kCount, true, cps("aAa"), cps("A"), 0, 0, 3},
};

// Crosses each row with the receiver encodings and the argument forms. The expected value is the
// same for all combinations, so a scan specialised for one pair of encodings must agree with the
// general ones.
TEST(StringSearchTest, TextOperationsOverEveryEncodingPair) {
  for (const TextCase& c : kTextCases) {
    RowRuns runs(c.name);
    for (const auto& receiver : allEncodings()) {
      // A row whose text this encoding cannot hold gives null and is skipped, for example U+1F600
      // in Latin-1. Without the skip the row would test a different text from the one it states.
      P<IString> self = storedString(*receiver.get(), c.self);
      if (!self) continue;
      for (const auto& form : allTextForms()) {
        // Declared inside the loop so that each form starts with an empty argument and nothing
        // from the form before can leak into it.
        TextArg arg;
        if (!arg.make(form, c.text)) continue;
        // Reached only behind both skips, so runs hears of the combinations that were really
        // executed.
        runs.ran();
        EXPECT_EQ(c.expected, run(c, *self, arg))
            << c.name << ": " << pairName(receiver.name, form.name);
      }
    }
  }
}

// The overloads taking a StringPosition must agree with those taking an index. The text puts
// U+1F600 before the start, so that in UTF-8 the index 2 and the storage offset of 'b' differ.
TEST(StringSearchTest, PositionFormsMatchIndexForms) {
  P<IString> self = storedString(*getUTF8Encoding(), {'a', 0x1F600, 'b', 'a', 0x1F600});
  StringPosition at = self->getPosition(2);
  // Whole positions are compared, not just their indexes, so the offsets have to agree too.
  EXPECT_EQ(self->find(L"a", 2), self->find(L"a", at));
  // The 'a' at index 0 lies before the start and must not be found; the next one is at 3.
  EXPECT_EQ(3, self->find("a", at).index);
  // An empty text matches right where the search begins, and a search from END gives END back.
  EXPECT_EQ(at, self->find("", at));
  EXPECT_EQ(StringPosition::END, self->find("", StringPosition::END));
  // The count of 1 limits the comparison to the 'b' at index 2; without it the rest of the string
  // would make the result 1.
  EXPECT_EQ(0, self->compare("b", at, 1));
  EXPECT_TRUE(self->startsWith("ba", at));
  // Searching backwards from index 2 must pass over the 'a' at index 3, which lies behind the
  // start, and arrive at index 0.
  EXPECT_EQ(0, self->findLast(L"a", at).index);
}

// The flags last and ignoreCase choose one of four search methods. expectedIndex depends on start,
// but expectedCount is for the whole string: "abcb" searched for 'b' from 2 finds 3 and still
// counts 2.
struct CodePointCase {
  const char* name;
  bool last;
  bool ignoreCase;
  CodePoints self;
  unsigned int codePoint;
  int start;
  int expectedIndex;
  int expectedCount;
};

TEST(StringSearchTest, CodePointSearchInEveryEncoding) {
  // A backward search includes its start index: 'b' in "abcb" is found at 1 from start 1, but not
  // from start 0. A start equal to the length, 4, is allowed and gives 3. A forward search from -1
  // begins at the end and finds nothing. The value 0x110000 must simply not be found, whatever
  // encoding the receiver has.
  const CodePointCase cases[] = {
      {"find", false, false, cps("abcb"), 'b', 0, 1, 2},
      {"find from", false, false, cps("abcb"), 'b', 2, 3, 2},
      {"find none", false, false, cps("abc"), 'x', 0, -1, 0},
      {"find from end", false, false, cps("abc"), 'a', -1, -1, 1},
      {"find astral", false, false, {'a', 0x1F600, 'b'}, 0x1F600, 0, 1, 1},
      {"find behind astral", false, false, {0x1F600, 'b'}, 'b', 0, 1, 1},
      {"find beyond unicode", false, false, cps("abc"), 0x110000, 0, -1, 0},
      {"ic find", false, true, cps("abcb"), 'B', 0, 1, 2},
      {"ic find kelvin", false, true, {'x', 0x212A}, 'K', 0, 1, 1},
      {"ic count sigma", false, true, {0x3C3, 0x3A3, 0x3C2}, 0x3A3, 0, 0, 2},
      {"last", true, false, cps("abcb"), 'b', -1, 3, 2},
      {"last from", true, false, cps("abcb"), 'b', 2, 1, 2},
      {"last at start", true, false, cps("abcb"), 'b', 1, 1, 2},
      {"last before all", true, false, cps("abcb"), 'b', 0, -1, 2},
      {"last from length", true, false, cps("abcb"), 'b', 4, 3, 2},
      {"last astral", true, false, {0x1F600, 'a', 0x1F600, 'b'}, 0x1F600, -1, 2, 2},
      {"ic last", true, true, cps("aAbB"), 'a', -1, 1, 2},
  };
  for (const CodePointCase& c : cases) {
    RowRuns runs(c.name);
    for (const auto& receiver : allEncodings()) {
      // Only the receiver's text decides whether a row is skipped. The code point searched for may
      // be one the encoding cannot store, and the search then has to report no match.
      P<IString> self = storedString(*receiver.get(), c.self);
      if (!self) continue;
      runs.ran();
      CaseLabel label(std::string(c.name) + ", " + receiver.name);
      StringPosition found = c.last ? (c.ignoreCase ? self->findLastIgnoreCase(c.codePoint, c.start)
                                                    : self->findLast(c.codePoint, c.start))
                                    : (c.ignoreCase ? self->findIgnoreCase(c.codePoint, c.start)
                                                    : self->find(c.codePoint, c.start));
      // When nothing is found the index itself is compared with -1, so this also fixes the index
      // that the end position carries.
      EXPECT_EQ(c.expectedIndex, found.index);
      // The end position is left out because -1 is no index of a match. For a real match the
      // offset must belong to the same code point as the index.
      if (!found.isEnd()) {
        EXPECT_EQ(self->getPosition(found.index), found);
      }
      // Counting takes no start, so it is checked again in rows that differ only in their start.
      EXPECT_EQ(c.expectedCount,
                c.ignoreCase ? self->countIgnoreCase(c.codePoint) : self->count(c.codePoint));
    }
  }
}

// Runs |op| with the set {members} in its three forms (UTF-16 elements,
// Latin-1 elements, code points), each that can hold the members.
template <class Op>
void forEachSetForm(const CodePoints& members, Op op) {
  CodePoints utf32 = members;
  IString::USet us(utf32.data(), static_cast<int>(utf32.size()));
  // The op is called while the local storage behind the set is alive, so it must not keep the set.
  // It receives an lvalue whose type differs from form to form, which is why callers pass a lambda
  // with an auto& parameter.
  op("code point set", us);
  testing_support::Bytes units = testing_support::encodeAll(*getUTF16Encoding(), members);
  std::wstring wide(reinterpret_cast<const wchar_t*>(units.data()), units.size() / 2);
  // Equal sizes mean one unit for each member. A member outside the BMP takes two units, so
  // {U+1F600, 'x'} gives 3 units for 2 members, and the read-back then decides whether UTF-16
  // holds the members exactly.
  if (wide.size() == members.size() ||
      readAll(*testing_support::makeString(getUTF16Encoding().get(), units)) == members) {
    IString::WSet ws(wide.c_str());  // counted up to the zero
    op("wide set", ws);
  }
  std::string bytes;
  for (unsigned int m : members) {
    // Leaving the function here drops only the Latin-1 form, which is why that form comes last. An
    // op placed below this loop would be skipped as well.
    if (m > 0xFF) return;
    bytes.push_back(static_cast<char>(m));
  }
  // Built from pointer and size, unlike the wide set, so no terminator is needed. An empty member
  // list still reaches this point and runs as a set of size 0.
  IString::CSet cs(bytes.data(), static_cast<int>(bytes.size()));
  op("Latin-1 set", cs);
}

// The member fields hold the position of the matched code point in members, or -1 with no match.
// start serves both directions, and count is compared only in rows that start at 0.
struct SetCase {
  const char* name;
  bool ignoreCase;
  CodePoints self;
  CodePoints members;
  int start;
  int firstIndex, firstMember;
  int lastIndex, lastMember;
  int count;
};

TEST(StringSearchTest, SetSearchInEveryEncoding) {
  // The range holds 0x164 - 0x100 = 100 code points, none of which occurs in the searched text, so
  // 'z' becomes member 100. The match has to get past all of them and report that number. Members
  // above 0xFF also keep this row out of the Latin-1 form.
  CodePoints many;
  for (unsigned int c = 0x100; c < 0x164; ++c) many.push_back(c);
  many.push_back('z');
  // Member numbers count code points even where the set is stored in units: in {U+1F600, 'x'} the
  // 'x' is member 1, although it is the third UTF-16 unit. Swapping ",;" for ";," must change the
  // member numbers but not the indexes.
  const SetCase cases[] = {
      {"punctuation", false, cps("a,b;c"), cps(",;"), 0, 1, 0, 3, 1, 2},
      {"member order", false, cps("a,b;c"), cps(";,"), 0, 1, 1, 3, 0, 2},
      {"from index", false, cps("a,b;c"), cps(",;"), 2, 3, 1, 1, 0, 2},
      {"letters", false, cps("banana"), cps("an"), 0, 1, 0, 5, 0, 5},
      {"none", false, cps("abc"), cps("xy"), 0, -1, -1, -1, -1, 0},
      {"empty set", false, cps("abc"), {}, 0, -1, -1, -1, -1, 0},
      {"astral member", false, {'a', 'x', 0x1F600}, {0x1F600, 'x'}, 0, 1, 1, 2, 0, 2},
      {"large set", false, cps("abz"), many, 0, 2, 100, 2, 100, 1},
      {"exact", false, cps("XxabX"), cps("x"), 0, 1, 0, 1, 0, 1},
      {"ic folds both", true, cps("XxabX"), cps("x"), 0, 0, 0, 4, 0, 3},
      {"ic sigma", true, {'a', 0x3A3}, {0x3C3}, 0, 1, 0, 1, 0, 1},
  };
  for (const SetCase& c : cases) {
    RowRuns runs(c.name);
    for (const auto& receiver : allEncodings()) {
      P<IString> self = storedString(*receiver.get(), c.self);
      if (!self) continue;
      forEachSetForm(c.members, [&](const char* form, auto& set) {
        runs.ran();
        CaseLabel label(std::string(c.name) + ", " + receiver.name + ", " + form);
        // No row expects 7, so the search has to write the member number itself, including the -1
        // when nothing is found.
        int member = 7;
        StringPosition first = c.ignoreCase ? self->findAnyOfIgnoreCase(set, c.start, &member)
                                            : self->findAnyOf(set, c.start, &member);
        EXPECT_EQ(c.firstIndex, first.index);
        EXPECT_EQ(c.firstMember, member);
        // A backward search from 0 would look at the first code point only, so 0 is turned into
        // -1, the end. Other starts are passed on: in "a,b;c" from 2, the first match is ';' at 3
        // and the last is ',' at 1.
        int lastStart = c.start == 0 ? -1 : c.start;
        StringPosition last = c.ignoreCase ? self->findLastAnyOfIgnoreCase(set, lastStart, &member)
                                           : self->findLastAnyOf(set, lastStart, &member);
        EXPECT_EQ(c.lastIndex, last.index);
        EXPECT_EQ(c.lastMember, member);
        if (!last.isEnd()) {
          EXPECT_EQ(self->getPosition(last.index), last);
        }
        // Counting covers the whole string and takes no start, so a row with another start has
        // nothing to add here.
        if (c.start == 0) {
          EXPECT_EQ(c.count,
                    c.ignoreCase ? self->countAnyOfIgnoreCase(set) : self->countAnyOf(set));
        }
      });
    }
  }
}

// Runs |op| with the list {entries} as UTF-16 texts, Latin-1 texts and
// strings, each list counted up to its null item.
template <class Op>
void forEachListForm(const std::vector<std::string>& entries, Op op) {
  std::vector<std::wstring> wide;
  // All wide texts are built before any pointer to them is taken. Growing the vector later could
  // move a short text together with its characters and leave the pointers in wideItems dangling.
  for (const std::string& entry : entries) wide.emplace_back(entry.begin(), entry.end());
  std::vector<const wchar_t*> wideItems;
  std::vector<const char*> latin1Items;
  std::vector<P<IString>> strings;
  std::vector<const IString*> stringItems;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    wideItems.push_back(wide[i].c_str());
    latin1Items.push_back(entries[i].c_str());
    // The list strings are UTF-8 whatever the receiver is, so most receivers meet entries in a
    // foreign encoding. The strings vector owns them, while stringItems holds raw pointers that
    // stay valid because the objects themselves do not move.
    strings.push_back(storedString(*getUTF8Encoding(), cps(entries[i].c_str())));
    stringItems.push_back(strings.back().get());
  }
  // With a count of -1, the null pointer is what ends each list. An empty text is an ordinary
  // entry and must not end it, and an empty list consists of the null alone.
  wideItems.push_back(nullptr);
  latin1Items.push_back(nullptr);
  stringItems.push_back(nullptr);
  IString::WList wl(wideItems.data(), -1);
  op("wide list", wl);
  IString::CList cl(latin1Items.data(), -1);
  op("Latin-1 list", cl);
  IString::SList sl(stringItems.data(), -1);
  op("string list", sl);
  // Checked after the searches: the -1 given at construction has to read back as the real number
  // of entries, without the closing null.
  EXPECT_EQ(static_cast<int>(entries.size()), sl.getCount()) << "count stored";
}

// start applies to the forward search only; the backward search begins at the end in every row.
// The entry fields are positions in entries, or -1 with no match.
struct ListCase {
  const char* name;
  bool ignoreCase;
  CodePoints self;
  std::vector<std::string> entries;
  int start;
  int firstIndex, firstEntry;
  int lastIndex, lastEntry;
};

TEST(StringSearchTest, ListSearchTakesTheEarliestAndTheFirstEntryOnTies) {
  // Position decides first and list order only breaks ties. In "abc", {"c", "b"} gives entry 1 at
  // index 1 going forward and entry 0 at index 2 going backward, while {"bc", "b"} meet at index 1
  // and entry 0 wins. An empty entry takes part: in "xa" from 1 it ties with "a" at 1 and wins as
  // entry 0, and from the end it matches at the length, 2.
  const ListCase cases[] = {
      {"tie goes to first", false, cps("abc"), {"bc", "b"}, 0, 1, 0, 1, 0},
      {"earliest wins", false, cps("abc"), {"c", "b"}, 0, 1, 1, 2, 0},
      {"empty list", false, cps("abc"), {}, 0, -1, -1, -1, -1},
      {"no entry occurs", false, cps("abc"), {"x", "yz"}, 0, -1, -1, -1, -1},
      {"empty entry matches at start", false, cps("xa"), {"", "a"}, 1, 1, 0, 2, 0},
      {"latest wins", false, cps("abab"), {"b", "ab"}, 0, 0, 1, 3, 0},
      {"last tie goes to first", false, cps("abab"), {"a", "ab"}, 0, 0, 0, 2, 0},
      {"ic", true, cps("xAB"), {"b", "ab"}, 0, 1, 1, 2, 0},
  };
  for (const ListCase& c : cases) {
    RowRuns runs(c.name);
    for (const auto& receiver : allEncodings()) {
      P<IString> self = storedString(*receiver.get(), c.self);
      if (!self) continue;
      forEachListForm(c.entries, [&](const char* form, auto& list) {
        runs.ran();
        CaseLabel label(std::string(c.name) + ", " + receiver.name + ", " + form);
        // As with the sets, 7 is a number no row expects, so an entry number left unwritten shows
        // up.
        int entry = 7;
        StringPosition first = c.ignoreCase ? self->findAnyOfIgnoreCase(list, c.start, &entry)
                                            : self->findAnyOf(list, c.start, &entry);
        EXPECT_EQ(c.firstIndex, first.index);
        EXPECT_EQ(c.firstEntry, entry);
        StringPosition last = c.ignoreCase ? self->findLastAnyOfIgnoreCase(list, -1, &entry)
                                           : self->findLastAnyOf(list, -1, &entry);
        EXPECT_EQ(c.lastIndex, last.index);
        EXPECT_EQ(c.lastEntry, entry);
      });
    }
  }
}

// Counting treats an empty entry differently from searching: it would match everywhere without
// moving on, so it is left out. {"", "a"} in "aa" counts 2, and {""} alone counts 0.
TEST(StringSearchTest, ListCountsSkipEmptyEntries) {
  struct Case {
    const char* name;
    const char* self;
    std::vector<std::string> entries;
    int count;
  } cases[] = {
      {"earliest then behind it", "aab", {"ab", "a"}, 2},
      {"non-overlapping", "aaaa", {"aa"}, 2},
      {"empty entry ignored", "aa", {"", "a"}, 2},
      {"only empty entries", "aa", {""}, 0},
      {"none", "abc", {"x"}, 0},
  };
  for (const Case& c : cases) {
    P<IString> self = storedString(*getUTF16Encoding(), cps(c.self));
    forEachListForm(c.entries, [&](const char* form, auto& list) {
      EXPECT_EQ(c.count, self->countAnyOf(list)) << c.name << ", " << form;
      // The same count holds when case is ignored, because the texts and entries are all in lower
      // case.
      EXPECT_EQ(c.count, self->countAnyOfIgnoreCase(list)) << c.name << ", " << form;
    });
  }
}

// Every token of |self| and the separator number each one ended at.
template <class Next>
std::vector<std::string> tokens(const IString& self, Next next) {
  std::vector<std::string> out;
  StringPosition position = StringPosition::START;
  // The bound turns a separator search that fails to advance the position into a test failure
  // instead of an endless loop. The texts used here give far fewer than 100 tokens.
  for (int guard = 0; guard < 100; ++guard) {
    int matched = 7;
    P<IString> token = next(position, &matched);
    if (!token) {
      // Once the tokens run out, the separator number has to be -1 and not the number of the
      // separator before. The set and list forms prove this; the other callers store the -1
      // themselves.
      EXPECT_EQ(-1, matched);
      return out;
    }
    // Tokens are slices of the string.
    const char* data = static_cast<const char*>(self.getData());
    const char* at = static_cast<const char*>(token->getData());
    // The upper bound is inclusive, since an empty token behind a trailing separator begins
    // exactly at the end of the data. The sizes are in bytes, hence the char pointers for every
    // encoding.
    EXPECT_TRUE(at >= data && at <= data + self.getByteSize());
    std::string text;
    for (unsigned int c : readAll(*token)) text.push_back(static_cast<char>(c));
    // Text and number are joined into one string, so "a/1" means the token "a" ended by separator
    // 1. A mismatch then prints both at once.
    out.push_back(text + "/" + std::to_string(matched));
  }
  // Reached only when the guard has run out; the tokens so far are still returned, so the caller's
  // comparison shows where it got stuck.
  ADD_FAILURE() << "tokens do not end";
  return out;
}

using Tokens = std::vector<std::string>;

TEST(StringSearchTest, TokensInEveryEncoding) {
  for (const auto& receiver : allEncodings()) {
    CaseLabel label(receiver.name);
    auto make = [&](const char* text) { return storedString(*receiver.get(), cps(text)); };
    // A text or code point separator reports no number; -1 stands in.
    auto byCodePoint = [](unsigned int separator, bool ignoreCase) {
      // The outer lambda copies separator and ignoreCase because it is called after byCodePoint
      // has returned. The inner one may use references, since tokens calls it only while self and
      // the copies are alive.
      return [=](const IString& self) {
        return tokens(self, [&](StringPosition& p, int* m) {
          *m = -1;
          return ignoreCase ? self.nextTokenIgnoreCase(p, separator) : self.nextToken(p, separator);
        });
      };
    };
    // The pointer type is deduced, so this one helper covers narrow, wide and IString separators.
    // Only the pointer is copied, so the text behind it must outlive the call; that is why colons
    // is a named variable.
    auto byText = [](const auto* separator, bool ignoreCase) {
      return [=](const IString& self) {
        return tokens(self, [&](StringPosition& p, int* m) {
          *m = -1;
          return ignoreCase ? self.nextTokenIgnoreCase(p, separator) : self.nextToken(p, separator);
        });
      };
    };
    // Neighbouring separators enclose an empty token and a trailing one is followed by an empty
    // token, so three commas always make four tokens. An empty string still gives one empty token
    // before the end is reported.
    EXPECT_EQ((Tokens{"a/-1", "/-1", "b/-1", "/-1"}), byCodePoint(',', false)(*make("a,,b,")));
    EXPECT_EQ((Tokens{"/-1"}), byCodePoint(',', false)(*make("")));
    EXPECT_EQ((Tokens{"a/-1", "b/-1", "c/-1"}), byCodePoint('X', true)(*make("axbXc")));
    EXPECT_EQ((Tokens{"a/-1", "b/-1"}), byText("::", false)(*make("a::b")));
    EXPECT_EQ((Tokens{"a/-1", "b/-1", "/-1"}), byText(L"::", false)(*make("a::b::")));
    EXPECT_EQ((Tokens{"a/-1", "b/-1"}), byText(L"Xy", true)(*make("axYb")));
    P<IString> colons = make("::");
    EXPECT_EQ((Tokens{"a/-1", "b/-1"}), byText(colons.get(), false)(*make("a::b")));
    // An empty separator never occurs: the rest is one token.
    EXPECT_EQ((Tokens{"ab/-1"}), byText("", false)(*make("ab")));
    EXPECT_EQ((Tokens{"ab/-1"}), byText(L"", true)(*make("ab")));

    // The separator ';' is member 1 of ",;". The last token ends at the end of the string, not at
    // a separator, and so reports -1.
    P<IString> semi = make("a;b");
    forEachSetForm(cps(",;"), [&](const char* form, auto& set) {
      EXPECT_EQ(
          (Tokens{"a/1", "b/-1"}),
          tokens(*semi, [&](StringPosition& p, int* m) { return semi->nextTokenAnyOf(p, set, m); }))
          << form;
      EXPECT_EQ((Tokens{"a/1", "b/-1"}),
                tokens(*semi, [&](StringPosition& p,
                                  int* m) { return semi->nextTokenAnyOfIgnoreCase(p, set, m); }))
          << form;
    });
    P<IString> listed = make("a;;b;c,d");
    // At index 1 both ";;" and ";" match and the lower number wins, which gives "a/1". With ";"
    // listed first, an empty token would follow "a". The empty entry at number 0 never separates,
    // but it keeps its place in the numbering.
    forEachListForm({"", ";;", ";"}, [&](const char* form, auto& list) {
      EXPECT_EQ((Tokens{"a/1", "b/2", "c,d/-1"}),
                tokens(*listed, [&](StringPosition& p,
                                    int* m) { return listed->nextTokenAnyOf(p, list, m); }))
          << form;
    });
    P<IString> upper = make("aXYbxyc");
    forEachListForm({"xy"}, [&](const char* form, auto& list) {
      EXPECT_EQ((Tokens{"a/0", "b/0", "c/-1"}),
                tokens(*upper, [&](StringPosition& p,
                                   int* m) { return upper->nextTokenAnyOfIgnoreCase(p, list, m); }))
          << form;
    });
  }
}

// Receivers with malformed units, whose code points are "xaby": the
// malformed units must stay invisible to every operation, on the direct
// UTF-16 scans as on the readers.
TEST(StringSearchTest, MalformedUnitsStayInvisible) {
  struct Case {
    const char* name;
    const P<ICharEncoding>& (*encoding)();
    testing_support::Bytes bytes;
  };
  // Writes each 16-bit unit low byte first, so 0xD800 becomes 00 D8. Working on raw bytes allows
  // lone surrogates that no list of code points could produce.
  auto units = [](std::initializer_list<unsigned int> list) {
    testing_support::Bytes bytes;
    for (unsigned int u : list) {
      bytes.push_back(static_cast<unsigned char>(u));
      bytes.push_back(static_cast<unsigned char>(u >> 8));
    }
    return bytes;
  };
  // The malformed parts sit before, inside and behind the pair "ab", so a scan that compares raw
  // units would miss the match or report a wrong index. In "two lone" the 'y' is unit 6 but has
  // index 3.
  const Case cases[] = {
      {"lone high", &getUTF16Encoding, units({'x', 'a', 0xD800, 'b', 'y'})},
      {"lone low", &getUTF16Encoding, units({'x', 'a', 0xDC00, 'b', 'y'})},
      {"lone at the end", &getUTF16Encoding, units({'x', 'a', 'b', 'y', 0xD800})},
      {"two lone", &getUTF16Encoding, units({0xDC00, 'x', 'a', 0xDBFF, 0xDBFF, 'b', 'y'})},
      {"stray continuation", &getUTF8Encoding, {'x', 'a', 0x80, 'b', 'y'}},
      {"cut sequence", &getUTF8Encoding, {'x', 'a', 0xE2, 0x82, 'b', 'y'}},
  };
  // Reads as "ab" because the lone low surrogate is skipped. It does not match the receivers unit
  // for unit, so a plain memory comparison cannot find it.
  const wchar_t malformedNeedle[] = {'a', 0xDC00, 'b', 0};
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<IString> self = testing_support::makeString(c.encoding().get(), c.bytes);
    // Stops the test if the bytes do not read as "xaby", since every index below is counted in
    // that text.
    ASSERT_EQ(cps("xaby"), readAll(*self));
    EXPECT_EQ(1, self->find(L"ab", 0).index);
    EXPECT_EQ(1, self->find("ab", 0).index);
    EXPECT_EQ(1, self->find(malformedNeedle, 0).index);
    EXPECT_EQ(2, self->find(L"by", 0).index);
    EXPECT_EQ(2, self->find(static_cast<unsigned int>('b'), 0).index);
    EXPECT_EQ(3, self->find(L"y", 0).index);
    // The offset is compared too: it has to include the malformed units that the index leaves out.
    EXPECT_EQ(self->getPosition(3), self->find(L"y", 0));
    EXPECT_EQ(StringPosition::END, self->find(L"abc", 0));
    EXPECT_EQ(1, self->findLast(L"ab", -1).index);
    EXPECT_EQ(1, self->findLast(static_cast<unsigned int>('a'), -1).index);
    EXPECT_EQ(0, self->compare(L"xaby", 0, -1));
    // The count of 2 means code points, not units: the needle has three units, and both sides are
    // cut to "ab".
    EXPECT_EQ(0, self->compare(malformedNeedle, 1, 2));
    EXPECT_EQ(1, self->compare(L"xab", 0, -1));
    EXPECT_EQ(-1, self->compare(L"xabyz", 0, -1));
    EXPECT_TRUE(self->equals(L"xaby", 0, -1));
    EXPECT_TRUE(self->equalsIgnoreCase(L"XABY", 0, -1));
    EXPECT_TRUE(self->startsWith(L"xab", 0));
    EXPECT_TRUE(self->endsWith(L"by"));
    EXPECT_EQ(1, self->count(L"ab"));
    EXPECT_EQ(1, self->count(static_cast<unsigned int>('b')));
    EXPECT_EQ(cps("XABY"), readAll(*self->toUpperCase()));
    // The match spans the malformed units between 'a' and 'b', so they go away together with it.
    EXPECT_EQ(cps("xcy"), readAll(*self->replace(L"ab", L"c")));
    EXPECT_EQ(cps("xacy"), readAll(*self->replace('b', 'c')));
    // The argument may carry malformed units as well.
    P<IString> plain = storedString(*getUTF16Encoding(), cps("xaby"));
    // Here the malformed text is the argument and the receiver is well formed, which exercises the
    // skipping on the other side.
    EXPECT_EQ(0, plain->compare(self.get(), 0, -1));
    EXPECT_EQ(1, plain->find(malformedNeedle, 0).index);
    EXPECT_TRUE(plain->equals(malformedNeedle, 1, 2));
  }
}

// Only the sign of a collation is checked, in contrast to compare, because its size is left to the
// run time. The receivers are UTF-8 and UTF-32, so neither matches the wide arguments directly.
TEST(StringSearchTest, CollationFollowsTheRunTime) {
  P<IString> abc = storedString(*getUTF8Encoding(), cps("abc"));
  P<IString> upper = storedString(*getUTF32Encoding(), cps("ABC"));
  EXPECT_EQ(0, abc->collate(abc.get()));
  EXPECT_EQ(0, abc->collate(L"abc"));
  EXPECT_EQ(0, abc->collate("abc"));
  EXPECT_LT(abc->collate("abd"), 0);
  EXPECT_GT(abc->collate(L"abb"), 0);
  // Whether upper case sorts before or after lower case depends on the locale, so the test asks
  // only that the two differ.
  EXPECT_NE(0, upper->collate(abc.get()));
  EXPECT_EQ(0, upper->collateIgnoreCase(abc.get()));
  EXPECT_EQ(0, upper->collateIgnoreCase(L"abc"));
  EXPECT_EQ(0, upper->collateIgnoreCase("aBc"));
  EXPECT_LT(upper->collateIgnoreCase("abd"), 0);
}

}  // namespace
}  // namespace quon
