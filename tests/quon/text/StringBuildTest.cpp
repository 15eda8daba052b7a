// The building operations: results, their encoding, and when the result is
// the receiver itself, a new string, a slice or the empty Latin-1 string.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CStringSlice.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF32CharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/IString.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/StringForms.h"

namespace quon {
namespace {

using testing_support::allEncodings;
using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;
using testing_support::readAll;
using testing_support::RowRuns;
using testing_support::storedString;

// The tests build strings from code points in several encodings, run replace, append, prepend,
// trim and case operations on them, and read the results back as code points. Table rows hold the
// operation as a function of the receiver, which lets one loop apply it and check text and
// encoding alike. Some operations must hand back the receiver itself or a slice over its buffer,
// so those tests compare pointers rather than contents. The last test compares raw UTF-16 units
// instead, because reading code points would hide lone surrogates.
CodePoints cps(const char* ascii) { return CodePoints(ascii, ascii + std::strlen(ascii)); }

// A built string must be consistent: its length is what a reader counts,
// and an encoded 0 follows its bytes.
void expectWellBuilt(const IString& text) {
  // A length carried over from the receiver, or counted before a code point was dropped, shows up
  // here.
  EXPECT_EQ(static_cast<int>(readAll(text).size()), text.getLength());
  EXPECT_TRUE(text.isZeroTerminated());
  P<ICharEncoding> encoding = text.getEncoding();
  // Starts at 1 so that a decoder which succeeds without writing a value fails the check below.
  unsigned int zero = 1;
  // The size passed includes the terminator, since the decoder has to read just behind the text.
  // For "ab" in UTF-16 it decodes at offset 4 with a size of 6.
  EXPECT_NE(-1, encoding->decodeStrict(&zero, static_cast<const unsigned char*>(text.getData()),
                                       text.getByteSize() + encoding->getEncodedSize(0),
                                       text.getByteSize()));
  EXPECT_EQ(0u, zero);
}

// Texts are code points, not strings, because the same row is stored anew in each encoding. The
// functions may capture sets and lists by reference, so those must outlive the loop that calls
// them.
struct BuildCase {
  const char* name;
  CodePoints self;
  std::function<P<IString>(const IString&)> build;
  CodePoints expected;
};

TEST(StringBuildTest, ResultsKeepTheReceiversEncoding) {
  IString::CSet punctuation(",;");
  IString::WSet lowerX(L"x");
  // The order matters for "aab": at index 0 only "a" matches, at index 1 both entries do and the
  // first one, "ab", wins, giving "XX". With "a" first the result would be "XXb".
  const char* const pair[] = {"ab", "a"};
  IString::CList abOrA(pair);
  // Ranges count code points, so replacing one at index 1 takes out all of U+1F600 even where it
  // fills two units. A count of -1 means the rest, a count that is too large stops at the end, and
  // a start of -1 is the end. Matches do not overlap: in "aaa" the search for "aa" goes on at
  // index 2, which leaves "ba". Case mappings are one code point to one, so the sharp s stays and
  // U+0130 becomes a plain i.
  const BuildCase cases[] = {
      {"replaceRange inside", cps("abcd"),
       [](const IString& s) { return s.replaceRange(1, 2, L"XY"); }, cps("aXYd")},
      {"replaceRange rest", cps("abcd"), [](const IString& s) { return s.replaceRange(2, -1, ""); },
       cps("ab")},
      {"replaceRange insert", cps("abcd"),
       [](const IString& s) { return s.replaceRange(0, 0, "x"); }, cps("xabcd")},
      {"replaceRange astral",
       {'a', 0x1F600, 'b'},
       [](const IString& s) { return s.replaceRange(1, 1, L"-"); },
       cps("a-b")},
      {"replaceRange at end", cps("ab"),
       [](const IString& s) { return s.replaceRange(StringPosition::END, 0, "x"); }, cps("abx")},
      {"replaceRange from -1", cps("ab"),
       [](const IString& s) { return s.replaceRange(-1, 3, L"x"); }, cps("abx")},
      {"replaceRange past the end", cps("abc"),
       [](const IString& s) { return s.replaceRange(1, 10, "x"); }, cps("ax")},
      {"append", cps("ab"), [](const IString& s) { return s.append(L"cd"); }, cps("abcd")},
      {"prepend", cps("ab"), [](const IString& s) { return s.prepend("cd"); }, cps("cdab")},
      {"replace pairs", cps("aaaa"), [](const IString& s) { return s.replace("aa", "b"); },
       cps("bb")},
      {"replace left to right", cps("aaa"), [](const IString& s) { return s.replace(L"aa", L"b"); },
       cps("ba")},
      {"replace placeholders", cps("<%URI%|%URI%>"),
       [](const IString& s) { return s.replace("%URI%", "u"); }, cps("<u|u>")},
      {"replace to empty", cps("a-b-"), [](const IString& s) { return s.replace("-", ""); },
       cps("ab")},
      {"replace ignoring case", cps("aAa"),
       [](const IString& s) { return s.replaceIgnoreCase("A", "b"); }, cps("bbb")},
      {"replace code point", cps("abab"), [](const IString& s) { return s.replace('a', 'x'); },
       cps("xbxb")},
      {"replace code point ic",
       {'a', 0x3A3, 0x3C3},
       [](const IString& s) { return s.replaceIgnoreCase(0x3C3, '-'); },
       cps("a--")},
      {"replace with astral",
       cps("a.b"),
       [](const IString& s) { return s.replace(L".", L"\U0001F600"); },
       {'a', 0x1F600, 'b'}},
      {"replace list", cps("aab"), [&](const IString& s) { return s.replaceAnyOf(abOrA, "X"); },
       cps("XX")},
      {"replace set", cps("a,b;c"),
       [&](const IString& s) { return s.replaceAnyOf(punctuation, '-'); }, cps("a-b-c")},
      {"replace set ic", cps("XxaX"),
       [&](const IString& s) { return s.replaceAnyOfIgnoreCase(lowerX, String("yz").get()); },
       cps("yzyzayz")},
      {"lower", cps("ABC"), [](const IString& s) { return s.toLowerCase(); }, cps("abc")},
      {"upper keeps sharp s",
       {'s', 't', 'r', 'a', 0xDF, 'e'},
       [](const IString& s) { return s.toUpperCase(); },
       {'S', 'T', 'R', 'A', 0xDF, 'E'}},
      {"lower dotted I", {0x130}, [](const IString& s) { return s.toLowerCase(); }, cps("i")},
      {"lower deseret",
       {0x10400, 'A'},
       [](const IString& s) { return s.toLowerCase(); },
       {0x10428, 'a'}},
      {"upper greek",
       {0x3C3, 0x3C2},
       [](const IString& s) { return s.toUpperCase(); },
       {0x3A3, 0x3A3}},
  };
  for (const BuildCase& c : cases) {
    RowRuns runs(c.name);
    for (const auto& receiver : allEncodings()) {
      P<IString> self = storedString(*receiver.get(), c.self);
      // Skips encodings that cannot hold the text. The expected text counts too, because the
      // result has to stay in the receiver's encoding.
      if (!self || !storedString(*receiver.get(), c.expected)) continue;
      runs.ran();
      CaseLabel label(std::string(c.name) + ", " + receiver.name);
      P<IString> built = c.build(*self);
      EXPECT_EQ(hex(c.expected), hex(readAll(*built)));
      EXPECT_EQ(self->getEncodingId(), built->getEncodingId());
      // Every row changes something, so the receiver itself must not come back.
      EXPECT_NE(self.get(), built.get());
      expectWellBuilt(*built);
    }
  }
}

TEST(StringBuildTest, NothingToChangeGivesTheReceiver) {
  IString::CSet comma(",");
  // Neither entry can match in "abc": "x" does not occur, and an empty entry is no match at index
  // 0.
  const char* const none[] = {"x", ""};
  IString::CList listed(none);
  for (const auto& receiver : allEncodings()) {
    CaseLabel label(receiver.name);
    P<IString> self = storedString(*receiver.get(), cps("abc"));
    P<IString> empty = storedString(*receiver.get(), {});
    // Pointers are compared, as an equal copy would not be good enough here.
    EXPECT_EQ(self.get(), self->replace("x", "y").get());
    EXPECT_EQ(self.get(), self->replace(L"", L"y").get());  // an empty text never occurs
    EXPECT_EQ(self.get(), self->replace('x', 'y').get());
    EXPECT_EQ(self.get(), self->replaceIgnoreCase("X", "y").get());
    EXPECT_EQ(self.get(), self->replaceAnyOf(listed, "y").get());
    EXPECT_EQ(self.get(), self->replaceAnyOf(comma, 'y').get());
    // Found first: no occurrence, no conversion for an unencodable text.
    EXPECT_EQ(self.get(), self->replace(L"x", L"\u20AC").get());
    // "abc" is in lower case already, so there is no mapping to apply.
    EXPECT_EQ(self.get(), self->toLowerCase().get());
    // An empty receiver keeps its own encoding here, whereas a trim that leaves nothing switches
    // to Latin-1.
    EXPECT_EQ(empty.get(), empty->toUpperCase().get());
    // append and prepend always build.
    P<IString> appended = self->append("");
    EXPECT_NE(self.get(), appended.get());
    // The appended string is a different object with the same text; 0 and -1 compare it from the
    // start over its whole length.
    EXPECT_TRUE(appended->equals(self.get(), 0, -1));
    EXPECT_NE(self.get(), self->prepend(L"").get());
  }
}

TEST(StringBuildTest, TrimsGiveSlicesOrTheEmptyLatin1String) {
  // The sets are built from wide characters and from code points, yet are used on receivers of
  // every encoding.
  IString::WSet blanks(L" \t");
  unsigned int x[] = {'x'};
  IString::USet xs(x, 1);
  for (const auto& receiver : allEncodings()) {
    CaseLabel label(receiver.name);
    P<IString> padded = storedString(*receiver.get(), cps("  ab  "));
    auto text = [](const P<IString>& s) { return hex(readAll(*s)); };
    EXPECT_EQ(hex(cps("ab")), text(padded->trim(' ')));
    EXPECT_EQ(hex(cps("ab  ")), text(padded->trimStart(' ')));
    EXPECT_EQ(hex(cps("  ab")), text(padded->trimEnd(' ')));
    EXPECT_EQ(hex(cps("ab")), text(padded->trimAnyOf(blanks)));
    EXPECT_EQ(hex(cps("ab  ")), text(padded->trimStartAnyOf(blanks)));
    EXPECT_EQ(hex(cps("  ab")), text(padded->trimEndAnyOf(blanks)));
    // Trimming stops at the first code point outside the set. Ignoring case, X and x both go at
    // the start and X at the end, leaving "ab".
    P<IString> xed = storedString(*receiver.get(), cps("XxabX"));
    EXPECT_EQ(hex(cps("ab")), text(xed->trimAnyOfIgnoreCase(xs)));
    EXPECT_EQ(hex(cps("abX")), text(xed->trimStartAnyOfIgnoreCase(xs)));
    EXPECT_EQ(hex(cps("Xxab")), text(xed->trimEndAnyOfIgnoreCase(xs)));
    // With case respected, the set holds only x and both ends are X, so nothing goes; the x at
    // index 1 is never reached.
    EXPECT_EQ(hex(cps("XxabX")), text(xed->trimAnyOf(xs)));
    EXPECT_EQ(hex(cps("ab")), text(xed->trimIgnoreCase('x')));
    EXPECT_EQ(hex(cps("abX")), text(xed->trimStartIgnoreCase('X')));
    EXPECT_EQ(hex(cps("Xxab")), text(xed->trimEndIgnoreCase('x')));

    // A slice of the receiver, even when nothing is trimmed.
    P<IString> ab = storedString(*receiver.get(), cps("ab"));
    P<IString> same = ab->trim(' ');
    EXPECT_NE(ab.get(), same.get());
    EXPECT_NE(nullptr, dynamic_cast<CStringSlice*>(same.get()));
    // The slice starts at index 0 of the same buffer, so both data pointers are equal although the
    // objects differ.
    EXPECT_EQ(ab->getData(), same->getData());
    EXPECT_EQ(hex(cps("ab")), text(same));
    EXPECT_EQ(padded->getEncodingId(), padded->trim(' ')->getEncodingId());

    // Nothing left: the empty Latin-1 string, whatever the encoding.
    for (const char* all : {"    ", ""}) {
      // Four blanks are trimmed away entirely, while the empty text has nothing to trim; both must
      // end in the same result.
      P<IString> blank = storedString(*receiver.get(), cps(all));
      for (const P<IString>& trimmed :
           {blank->trim(' '), blank->trimStart(' '), blank->trimEnd(' '), blank->trimAnyOf(blanks),
            blank->trimStartAnyOfIgnoreCase(blanks)}) {
        EXPECT_TRUE(trimmed->isEmpty());
        // An empty result is still a string, distinct from a null one.
        EXPECT_FALSE(trimmed->isNull());
        EXPECT_EQ(CLatin1CharEncoding::kId, trimmed->getEncodingId());
      }
    }
  }
}

// Used to store a lone surrogate, which UTF-16 cannot encode. UTF-8 holds it here in three bytes.
P<IString> utf8Of(const CodePoints& codePoints) {
  return storedString(*getUTF8Encoding(), codePoints);
}

TEST(StringBuildTest, UnencodableInsertionsBuildInUTF8) {
  struct Case {
    const char* name;
    // A pointer to the getter, so that the row names its encoding and the loop fetches it.
    const P<ICharEncoding>& (*encoding)();
    CodePoints self;
    std::function<P<IString>(const IString&)> build;
    std::uint32_t expectedEncoding;
    CodePoints expected;
    int byteSize;
  };
  P<IString> surrogate = utf8Of({0xD800});
  // Stored in UTF-32 because the value above 0x10FFFF fits no other encoding used here. The 'c'
  // shows that the rest of the inserted text survives when that value is dropped.
  P<IString> beyond = storedString(*getUTF32Encoding(), {0x110000, 'c'});
  P<IString> both = storedString(*getUTF32Encoding(), {0xD800, 0x110000});
  // Byte sizes tell which form was built: "ab" and a surrogate take 1 + 1 + 3 = 5 bytes in UTF-8,
  // and U+1F600, a surrogate and 'c' take 4 + 3 + 1 = 8. In the replaceRange row on "abc", the b
  // starts at byte 2 in UTF-16 but at byte 1 in UTF-8, so an offset found before the conversion is
  // not valid after it. Latin-1 never converts in these rows; it writes "?" for the euro sign.
  const Case cases[] = {
      {"utf16 append surrogate",
       &getUTF16Encoding,
       cps("ab"),
       [&](const IString& s) { return s.append(surrogate.get()); },
       CUTF8CharEncoding::kId,
       {'a', 'b', 0xD800},
       5},
      {"utf16 replaceRange surrogate",
       &getUTF16Encoding,
       cps("abc"),
       [&](const IString& s) { return s.replaceRange(1, 1, surrogate.get()); },
       CUTF8CharEncoding::kId,
       {'a', 0xD800, 'c'},
       5},
      {"utf16 replaceRange after astral",
       &getUTF16Encoding,
       {0x1F600, 'b', 'c'},
       [&](const IString& s) { return s.replaceRange(1, 1, surrogate.get()); },
       CUTF8CharEncoding::kId,
       {0x1F600, 0xD800, 'c'},
       8},
      {"utf16 code point surrogate",
       &getUTF16Encoding,
       cps("a.b"),
       [](const IString& s) { return s.replace('.', 0xDC00); },
       CUTF8CharEncoding::kId,
       {'a', 0xDC00, 'b'},
       5},
      {"latin1 writes ?", &getLatin1Encoding, cps("ab"),
       [](const IString& s) { return s.append(L"\u20AC"); }, CLatin1CharEncoding::kId, cps("ab?"),
       3},
      {"latin1 keeps utf16 text",
       &getUTF16Encoding,
       cps("ab"),
       [](const IString& s) { return s.append("\xE9"); },
       CUTF16CharEncoding::kId,
       {'a', 'b', 0xE9},
       6},
      {"utf32 never converts",
       &getUTF32Encoding,
       cps("ab"),
       [&](const IString& s) { return s.append(surrogate.get()); },
       CUTF32CharEncoding::kId,
       {'a', 'b', 0xD800},
       12},
      {"code page converts",
       &getCPEncoding,
       cps("ab"),
       [](const IString& s) { return s.append(L"\u20AC"); },
       CUTF8CharEncoding::kId,
       {'a', 'b', 0x20AC},
       5},
      // Beyond 0x10FFFF: dropped, never a second conversion.
      {"utf16 drops beyond unicode", &getUTF16Encoding, cps("ab"),
       [&](const IString& s) { return s.append(beyond.get()); }, CUTF16CharEncoding::kId,
       cps("abc"), 6},
      {"utf8 drops beyond unicode", &getUTF8Encoding, cps("ab"),
       [&](const IString& s) { return s.append(beyond.get()); }, CUTF8CharEncoding::kId, cps("abc"),
       3},
      {"utf16 converts once",
       &getUTF16Encoding,
       cps("ab"),
       [&](const IString& s) { return s.prepend(both.get()); },
       CUTF8CharEncoding::kId,
       {0xD800, 'a', 'b'},
       5},
      {"code point beyond unicode", &getUTF16Encoding, cps("aba"),
       [](const IString& s) { return s.replace('a', 0x110000); }, CUTF16CharEncoding::kId, cps("b"),
       2},
      {"set to beyond unicode", &getUTF8Encoding, cps("aba"),
       [](const IString& s) {
         // Each 'a' is still matched and removed although its replacement cannot be encoded, so
         // "aba" leaves "b" and the result stays in UTF-8.
         IString::CSet a("a");
         return s.replaceAnyOf(a, 0x110000u);
       },
       CUTF8CharEncoding::kId, cps("b"), 1},
      {"utf32 keeps beyond unicode",
       &getUTF32Encoding,
       cps("ab"),
       [&](const IString& s) { return s.append(beyond.get()); },
       CUTF32CharEncoding::kId,
       {'a', 'b', 0x110000, 'c'},
       16},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<IString> self = storedString(*c.encoding(), c.self);
    P<IString> built = c.build(*self);
    EXPECT_EQ(c.expectedEncoding, built->getEncodingId());
    EXPECT_EQ(hex(c.expected), hex(readAll(*built)));
    // The terminator is not part of the byte size.
    EXPECT_EQ(c.byteSize, built->getByteSize());
    expectWellBuilt(*built);
  }
}

TEST(StringBuildTest, CaseConversionKeepsTheEncoding) {
  // Latin-1 writes "?" for a mapping above 0xFF.
  P<IString> latin1 = storedString(*getLatin1Encoding(), {0xFF});
  // U+00FF maps to U+0178, which Latin-1 cannot hold. The "?" replaces it one for one, so the
  // length stays 1.
  P<IString> upper = latin1->toUpperCase();
  EXPECT_EQ(CLatin1CharEncoding::kId, upper->getEncodingId());
  EXPECT_EQ(hex(cps("?")), hex(readAll(*upper)));
  EXPECT_EQ(1, upper->getLength());
  // The code page leaves out what it cannot hold and counts what it keeps.
  P<IString> cp = storedString(*getCPEncoding(), {'a', 0xFF, 'b'});
  // Appending an unencodable text moves a code page string to UTF-8, but a case mapping does not:
  // U+0178 is left out, and the length must be 2 instead of the receiver's 3.
  P<IString> cpUpper = cp->toUpperCase();
  EXPECT_EQ(cp->getEncodingId(), cpUpper->getEncodingId());
  EXPECT_EQ(hex(cps("AB")), hex(readAll(*cpUpper)));
  expectWellBuilt(*cpUpper);
  // Malformed units of the receiver are not carried over.
  const wchar_t units[] = {'a', 0xD800, 'b', 0};
  // The size of 6 bytes covers the three units before the 0, which is the terminator.
  P<IString> malformed =
      CString::make(units, 6, -1, true, getUTF16Encoding().get(), CString::kCopy);
  P<IString> mapped = malformed->toUpperCase();
  EXPECT_EQ(hex(cps("AB")), hex(readAll(*mapped)));
  // Two units remain, so the lone surrogate leaves neither a gap nor a substitute.
  EXPECT_EQ(4, mapped->getByteSize());
  expectWellBuilt(*mapped);
}

}  // namespace
}  // namespace quon

namespace quon {
namespace {

// The units of a UTF-16 string, lone surrogates and all.
std::wstring unitsOf(const IString& text) {
  // The size is in bytes and a wchar_t has two of them on this platform. The units are copied
  // undecoded, so lone surrogates stay visible.
  return std::wstring(static_cast<const wchar_t*>(text.getData()),
                      static_cast<std::size_t>(text.getByteSize()) / 2);
}

// Replacing and counting in UTF-16 text straight over its units, where lone
// surrogates (which no reader sees) stand near or inside the matches, and
// with many matches.
TEST(StringBuildTest, ReplaceInUtf16TextGivesTheUnitsOfTheCodePointRules) {
  // 70000 copies of three units make 210000 units, which the replacement shrinks to 140000.
  const std::wstring many = [] {
    std::wstring units;
    for (int i = 0; i < 70000; ++i) units += L"ab-";
    return units;
  }();
  const std::wstring manyReplaced = [] {
    std::wstring units;
    for (int i = 0; i < 70000; ++i) units += L"c-";
    return units;
  }();
  struct Case {
    const char* name;
    std::wstring units;
    const wchar_t* find;
    const wchar_t* replacement;
    std::wstring expected;
    int count;
  };
  // Some literals are split because a and b are hex digits and would otherwise be taken into the
  // escape before them. A lone surrogate directly before a match or inside it disappears with the
  // match, so both forms give "x-y". One behind the last match is kept, and so is a proper pair
  // before a match.
  const Case cases[] = {
      {"no surrogates", L"xabyab", L"ab", L"-", L"x-y-", 2},
      {"lone high before a match",
       L"x\xD800"
       L"aby",
       L"ab", L"-", L"x-y", 1},
      {"lone low inside a match",
       L"xa\xDC00"
       L"by",
       L"ab", L"-", L"x-y", 1},
      {"pair before a match",
       L"\xD83D\xDE00"
       L"ab",
       L"ab", L"-", L"\xD83D\xDE00-", 1},
      {"lone high at the end", L"ab\xD800", L"ab", L"-", L"-\xD800", 1},
      {"many matches", many, L"ab", L"c", manyReplaced, 70000},
  };
  int ran = 0;
  for (const Case& c : cases) {
    // The length in units is doubled to give bytes.
    P<IString> self = CString::make(c.units.data(), static_cast<int>(c.units.size() * 2), -1, false,
                                    getUTF16Encoding().get(), CString::kCopy);
    P<IString> replaced = self->replace(c.find, c.replacement);
    EXPECT_EQ(unitsOf(*replaced), c.expected) << c.name;
    // Counting has to find the same matches as replacing, including the one with a surrogate
    // inside.
    EXPECT_EQ(self->count(c.find), c.count) << c.name;
    ++ran;
  }
  // Fails if the loop checked no case at all.
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace quon
