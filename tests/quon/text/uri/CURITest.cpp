// The URI model: parsing, escaping and unescaping, path normalization and
// splitting, building from components and the text forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quon/core/errors/CParseError.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/uri/CURI.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::fieldsOf;
using testing_support::orNull;
using testing_support::wide;

// The fields text is the complete output of fieldsOf, so what a row leaves out is checked as well.
// The row "empty port" lists auth=h: but no host, which says that none may be set.
struct ParseCase {
  const char* name;
  const wchar_t* text;
  const wchar_t* fields;
  // toString; null: the text itself.
  const wchar_t* printed;
};

// An authority whose port cannot be read is kept as raw text only: "u@h:8o" sets neither user,
// host nor port. 65535 is the last valid port, and 4294967296 is 2 to the power of 32, which would
// wrap to 0 in 32 bits. A folder has a name but no file: "/C:/dir/" gives "dir" and the parent
// "/C:/". After a scheme without a slash the rest is opaque, so "someone?x" is all path. In
// "%C3%28" the byte 28 is no continuation, so C3 stands alone as U+00C3.
const ParseCase kParseCases[] = {
    {"every component", L"s://u@h:8080/a/b.txt?x=1#top",
     L"scheme=s | ssp=//u@h:8080/a/b.txt?x=1#top | auth=u@h:8080 | user=u | host=h | "
     L"portText=8080 | port=8080 | path=/a/b.txt | file=b.txt | name=b.txt | ext=.txt | "
     L"parent=/a/ | query=x=1 | frag=top",
     nullptr},
    {"user info holding a colon", L"s://us:pw@h:81/",
     L"scheme=s | ssp=//us:pw@h:81/ | auth=us:pw@h:81 | user=us:pw | host=h | portText=81 | "
     L"port=81 | path=/ | parent=/",
     nullptr},
    {"IPv6 host with a port", L"s://[::1]:80/",
     L"scheme=s | ssp=//[::1]:80/ | auth=[::1]:80 | host=[::1] | portText=80 | port=80 | "
     L"path=/ | parent=/",
     nullptr},
    {"IPv6 host without a port", L"s://[::1]/",
     L"scheme=s | ssp=//[::1]/ | auth=[::1] | host=[::1] | path=/ | parent=/", nullptr},
    {"empty port", L"s://h:/x",
     L"scheme=s | ssp=//h:/x | auth=h: | path=/x | file=x | name=x | parent=/", nullptr},
    {"unparsable port drops user info too", L"s://u@h:8o/x",
     L"scheme=s | ssp=//u@h:8o/x | auth=u@h:8o | path=/x | file=x | name=x | parent=/", nullptr},
    {"port 65535", L"s://h:65535",
     L"scheme=s | ssp=//h:65535 | auth=h:65535 | host=h | portText=65535 | port=65535", nullptr},
    {"port 65536 is unparsable", L"s://h:65536", L"scheme=s | ssp=//h:65536 | auth=h:65536",
     nullptr},
    {"port 4294967296 is unparsable", L"s://h:4294967296",
     L"scheme=s | ssp=//h:4294967296 | auth=h:4294967296", nullptr},
    {"opaque", L"mailto:someone?x",
     L"scheme=mailto | ssp=someone?x | path=someone?x | file=someone?x | name=someone?x | opaque",
     nullptr},
    {"empty scheme", L":x", L"scheme= | ssp=x | path=x | file=x | name=x | opaque", nullptr},
    {"empty authority of a file URL", L"file:///C:/dir/",
     L"scheme=file | ssp=///C:/dir/ | auth= | host= | path=/C:/dir/ | name=dir | parent=/C:/",
     nullptr},
    {"relative path normalized only when decoded", L"a/./b/../c",
     L"ssp=a/./b/../c | path=a/./b/../c>a/c | file=c | name=c | parent=a/./b/../ | relative",
     nullptr},
    {"one-segment folder is its name", L"a/", L"ssp=a/ | path=a/ | name=a | relative", nullptr},
    {"network path", L"//k/g",
     L"ssp=//k/g | auth=k | host=k | path=/g | file=g | name=g | parent=/ | relative", nullptr},
    {"query only", L"?y", L"ssp=?y | query=y | relative", nullptr},
    {"fragment only", L"#f", L"ssp=#f | frag=f | relative", nullptr},
    {"empty text", L"", L"ssp= | relative", nullptr},
    {"escapes of non-ASCII become characters", L"%41%C3%A9",
     L"ssp=%41\u00E9>A\u00E9 | path=%41\u00E9>A\u00E9 | file=%41\u00E9>A\u00E9 | "
     L"name=%41\u00E9>A\u00E9 | relative",
     L"%41\u00E9"},
    {"escapes in query and fragment", L"s:/p?q=%20#f%23",
     L"scheme=s | ssp=/p?q=%20#f%23>/p?q= #f# | path=/p | file=p | name=p | parent=/ | "
     L"query=q=%20>q=  | frag=f%23>f#",
     nullptr},
    {"lone percent", L"a%b", L"ssp=a%b | path=a%b | file=a%b | name=a%b | relative", nullptr},
    {"percent and one digit", L"x%4", L"ssp=x%4 | path=x%4 | file=x%4 | name=x%4 | relative",
     nullptr},
    {"malformed UTF-8 keeps the lead byte as a code point", L"%C3%28",
     L"ssp=\u00C3%28>\u00C3( | path=\u00C3%28>\u00C3( | file=\u00C3%28>\u00C3( | "
     L"name=\u00C3%28>\u00C3( | relative",
     L"\u00C3%28"},
    {"overlong UTF-8 is two code points", L"%C0%AF",
     L"ssp=\u00C0\u00AF | path=\u00C0\u00AF | file=\u00C0\u00AF | name=\u00C0\u00AF | relative",
     L"\u00C0\u00AF"},
    {"E9 alone", L"%E9", L"ssp=\u00E9 | path=\u00E9 | file=\u00E9 | name=\u00E9 | relative",
     L"\u00E9"},
    {"four-byte sequence", L"%F0%9F%98%80.x",
     L"ssp=\U0001F600.x | path=\U0001F600.x | file=\U0001F600.x | name=\U0001F600.x | "
     L"ext=.x | relative",
     L"\U0001F600.x"},
};

TEST(CURIParseTest, EveryFieldAsTheTableSays) {
  int ran = 0;
  for (const ParseCase& c : kParseCases) {
    CaseLabel label(c.name);
    ++ran;
    CURI uri{String(c.text)};
    EXPECT_EQ(fieldsOf(uri), c.fields);
    // A row without a printed text demands that parsing and writing give back the input unchanged.
    // Rows with one hold escapes of non-ASCII characters, which the raw fields already store as
    // characters.
    EXPECT_EQ(wide(uri.toString()), c.printed ? c.printed : c.text);
  }
  EXPECT_GT(ran, 0);
}

// Parsing an empty text and having no text both count as empty, yet they are not the same state:
// the parsed URI has an empty scheme-specific part, not a null one. A fragment alone is enough to
// make a URI non-empty.
TEST(CURIParseTest, EmptyTextIsAnEmptyURI) {
  CURI uri{String(L"")};
  EXPECT_TRUE(uri.isEmpty());
  EXPECT_FALSE(uri.getRawSchemeSpecificPart()->isNull());
  EXPECT_FALSE(CURI(String(L"#f")).isEmpty());
  EXPECT_TRUE(CURI().isEmpty());
}

// An escape that is already there, such as "%41", is left alone and not escaped a second time to
// "%2541". A character outside ASCII becomes one escape for each of its UTF-8 bytes: U+20AC has
// three, E2 82 AC, and U+1F600 has four.
TEST(CURIParseTest, ToASCIIStringEscapesNonASCIIAsUTF8) {
  EXPECT_EQ(wide(CURI(String(L"%41%C3%A9")).toASCIIString()), L"%41%C3%A9");
  EXPECT_EQ(wide(CURI(String(L"s://h/\u20AC?\U0001F600")).toASCIIString()),
            L"s://h/%E2%82%AC?%F0%9F%98%80");
}

// A unit that is no code point (an unpaired surrogate) cannot be written as
// UTF-8; it stands as the escaped replacement character, so that the text
// is ASCII.
TEST(CURIParseTest, ToASCIIStringEscapesUnpairedSurrogatesAsTheReplacementCharacter) {
  struct Case {
    const char* name;
    std::vector<wchar_t> text;
    const wchar_t* ascii;
  } cases[] = {
      {"a high surrogate in the path", {L's', L':', L'/', 0xD800, L'x'}, L"s:/%EF%BF%BDx"},
      {"a low surrogate at the end", {L's', L':', L'/', L'x', 0xDC00}, L"s:/x%EF%BF%BD"},
      {"a pair, then a high surrogate",
       {L's', L':', L'/', 0xD83D, 0xDE00, 0xD83D},
       L"s:/%F0%9F%98%80%EF%BF%BD"},
      {"two low surrogates in the query",
       {L's', L':', L'/', L'?', 0xDC00, 0xDC01},
       L"s:/?%EF%BF%BD%EF%BF%BD"},
      {"beside a character of the BMP", {L's', L':', L'/', 0xE9, 0xDFFF}, L"s:/%C3%A9%EF%BF%BD"},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    // The vector has no terminating zero, so the length must be passed along.
    const CURI uri(String::copyWideChars(c.text.data(), static_cast<int>(c.text.size())));
    EXPECT_EQ(wide(uri.toASCIIString()), c.ascii);
  }
  EXPECT_GT(ran, 0);
}

// Scheme and extension are compared without regard to case, and the extension includes its dot.
// The empty and the null string both ask whether there is no extension. The relative "a" has no
// scheme, even when asked for "a". isInRoot holds for a path directly below the root, so "/x" is
// and "/x/y" is not.
TEST(CURIParseTest, PredicatesOfTheSlotTable) {
  CURI file{String(L"S://h/a.txt")};
  EXPECT_TRUE(file.isScheme(String(L"s")));
  EXPECT_FALSE(file.isScheme(String(L"t")));
  EXPECT_TRUE(file.isExtension(String(L".TXT")));
  EXPECT_FALSE(file.isExtension(String(L"")));
  CURI bare{String(L"s://h/a")};
  EXPECT_TRUE(bare.isExtension(String(L"")));
  EXPECT_TRUE(bare.isExtension(String()));
  EXPECT_FALSE(bare.isExtension(String(L".a")));
  EXPECT_FALSE(CURI(String(L"a")).isScheme(String(L"a")));
  EXPECT_TRUE(CURI(String(L"s://h/")).isRootPath());
  EXPECT_TRUE(CURI(String(L"s://h/x")).isInRoot());
  EXPECT_FALSE(CURI(String(L"s://h/x/y")).isInRoot());
  EXPECT_TRUE(CURI(String(L"s://h/x/")).isFolderPath());
  EXPECT_FALSE(file.isFolderPath());
}

TEST(CURIParseTest, CopiesAndClonesKeepEveryField) {
  CURI uri{String(L"s://u@h:1/a/b.c?q=%41#f")};
  // The text is taken once from the original, and each way of copying is measured against it. The
  // cast selects the constructor that takes the interface instead of the ordinary copy
  // constructor.
  const std::wstring fields = fieldsOf(uri);
  EXPECT_EQ(fieldsOf(CURI(static_cast<const IURI*>(&uri))), fields);
  EXPECT_EQ(fieldsOf(*CURI::create(&uri)), fields);
  P<IURI> clone = uri.clone();
  // A clone has to be an object of its own; handing out the same one would pass the comparison of
  // fields below.
  EXPECT_NE(clone.get(), static_cast<IURI*>(&uri));
  EXPECT_EQ(fieldsOf(*clone), fields);
  CURI assigned;
  assigned = uri;
  EXPECT_EQ(fieldsOf(assigned), fields);
}

// The icon URIs of the Windows layer derive from CURI and drop the texts
// themselves.
class CDroppingURI : public CURI {
 public:
  using CURI::CURI;
  // The destructor still runs when the object goes out of scope, after the texts have been
  // dropped. The body must therefore leave an object that can be read, as the test does, and then
  // destroyed.
  void drop() { destructorBody(); }
};

TEST(CURIParseTest, DestructorBodyReleasesEveryText) {
  CDroppingURI uri{String(L"s://u@h:1/a.b?q#f")};
  uri.drop();
  // The port number is held apart from its text, so releasing the texts removes portText but
  // leaves the 1.
  EXPECT_EQ(fieldsOf(uri), L" | port=1") << "every text null, the port kept";
}

// The query is passed in unescaped form. The blank becomes "%20", while "=" and "&" are in the
// query's allowed set and go on separating names and values. The raw scheme-specific part is not
// rebuilt and still says "?old" afterwards.
TEST(CURIParseTest, SetQueryChangesTheQueryOnly) {
  CURI uri{String(L"s://h/p?old#f")};
  uri.setQuery(String(L"a b=&"));
  EXPECT_EQ(wide(uri.getRawQuery()), L"a%20b=&");
  EXPECT_EQ(wide(uri.getQuery()), L"a b=&");
  EXPECT_EQ(wide(uri.getRawSchemeSpecificPart()), L"//h/p?old#f");
}

// --- Escaping -----------------------------------------------------------------

// The escape set, spelled out character by character.
bool inEscapeSet(unsigned int c) {
  // The set is stated here independently of CURI, so that a change there shows up as a failure.
  // The first comparison covers the control characters and the blank, and 0x7F is the one control
  // character above them. Of the ASCII punctuation, ! ' ( ) * - . _ and ~ are not in the set and
  // stay as they are.
  return c <= 0x20 || c == 0x7F ||
         std::wstring(L"\"#$%&+,/:;<=>?@[\\]^`{|}").find(static_cast<wchar_t>(c)) !=
             std::wstring::npos;
}

// An allowed set takes characters out of the escape set. The slash shows the effect: followed by
// "x" it stays "/x" for a path or a query, but becomes "%2Fx" for user info or when no set is
// given.
TEST(CURIEscapeTest, EveryASCIICodePointAgainstEachAllowedSet) {
  struct AllowedSet {
    const char* name;
    const wchar_t* chars;
  };
  const AllowedSet kSets[] = {{"none", nullptr},
                              {"user info", CURI::kUserInfoAllowed},
                              {"path", CURI::kPathAllowed},
                              {"query", CURI::kQueryAllowed}};
  // The loop below derives its expectations from these same constants, so a changed constant would
  // alter both sides and go unnoticed. Spelling out the three sets closes that gap.
  EXPECT_EQ(std::wstring(CURI::kUserInfoAllowed), L";:,&=+$");
  EXPECT_EQ(std::wstring(CURI::kPathAllowed), L";:,/@&=+$");
  EXPECT_EQ(std::wstring(CURI::kQueryAllowed), L";:,/?@&=+$");
  int ran = 0;
  for (const AllowedSet& set : kSets) {
    for (unsigned int c = 0; c < 0x80; ++c) {
      ++ran;
      // The null pointer is tested first because a wide string must not be built from it. Code
      // point 0 can be in no set, since it is what ends one.
      const bool allowed =
          set.chars && c != 0 &&
          std::wstring(set.chars).find(static_cast<wchar_t>(c)) != std::wstring::npos;
      // The "x" after the tested character shows where the escape ends and that copying goes on
      // behind it. For code point 0 the expected text starts out empty, as the array seems to end
      // at once, but 0 is in the escape set and the text is replaced below.
      wchar_t text[] = {static_cast<wchar_t>(c), L'x', 0};
      std::wstring expected = text;
      if (inEscapeSet(c) && !allowed) {
        wchar_t escaped[8];
        // The format writes a percent sign, two uppercase hex digits and the "x": code point 9
        // gives "%09x". With its terminator that takes five of the eight places.
        swprintf(escaped, 8, L"%%%02Xx", c);
        expected = escaped;
      }
      // The explicit length 2 keeps a code point 0 as part of the text; a search for the
      // terminator would find an empty string.
      const String utf16 = String::copyWideChars(text, 2);
      EXPECT_EQ(wide(CURI::escape(utf16, set.chars)), expected) << set.name << ", code point " << c;
      EXPECT_EQ(wide(CURI::escape(String(CString::toUTF8(*utf16)), set.chars)), expected)
          << set.name << ", code point " << c << ", UTF-8";
    }
  }
  EXPECT_GT(ran, 0);
}

TEST(CURIEscapeTest, KeepsNonASCIIAndNull) {
  EXPECT_EQ(wide(CURI::escape(String(L"\u00E9 \U0001F600"), CURI::kPathAllowed)),
            L"\u00E9%20\U0001F600");
  // A null component means "absent" and must not come back as an empty one.
  EXPECT_TRUE(CURI::escape(String(), CURI::kPathAllowed)->isNull());
  // Escaping keeps the encoding of its input, here Latin-1, instead of widening the text to
  // UTF-16.
  EXPECT_EQ(CURI::escape(String("a b"), nullptr)->getEncoding()->getName(), std::string("Latin-1"));
  // This is the counterpart of escape: ASCII is left alone and the other characters are escaped as
  // UTF-8, so U+00E9 gives C3 A9.
  EXPECT_EQ(wide(CURI::escapeNonASCII(String(L"a\u00E9\u20AC"))), L"a%C3%A9%E2%82%AC");
}

// An unpaired surrogate is no character to escape: it stays as it stands,
// before the first escape as after it.
TEST(CURIEscapeTest, KeepsUnpairedSurrogatesWhereverTheyStand) {
  struct Case {
    const char* name;
    std::vector<wchar_t> text;
    std::wstring escaped;
  } cases[] = {
      {"after the first escape",
       {L'a', L' ', 0xD800, L'b'},
       {L'a', L'%', L'2', L'0', 0xD800, L'b'}},
      {"on both sides of an escape", {0xDC00, L' ', 0xD800}, {0xDC00, L'%', L'2', L'0', 0xD800}},
      {"a pair and a lone low surrogate after escapes",
       {L'[', 0xD83D, 0xDE00, L']', 0xDC01},
       {L'%', L'5', L'B', 0xD83D, 0xDE00, L'%', L'5', L'D', 0xDC01}},
      {"a lone high surrogate at the end", {L'%', 0xD83D}, {L'%', L'2', L'5', 0xD83D}},
  };
  int ran = 0;
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    const String text = String::copyWideChars(c.text.data(), static_cast<int>(c.text.size()));
    const String escaped = CURI::escape(text, CURI::kPathAllowed);
    EXPECT_EQ(wide(escaped), c.escaped);
    // Equal units are not enough: the length the result reports must also match that of a text
    // built directly from the expected units, or later searches and cuts would go astray.
    EXPECT_EQ(
        escaped->getLength(),
        String::copyWideChars(c.escaped.data(), static_cast<int>(c.escaped.size()))->getLength());
    ++ran;
  }
  EXPECT_GT(ran, 0);
}

// An escape is replaced when the code point it stands for is at least lowest; a smaller one stays
// as written. With 128, "%41" (65) remains while "%C3%A9" (233) becomes a character. The expected
// value is a list of code points, because a decoded zero would end a literal early.
struct UnescapeCase {
  const char* name;
  const wchar_t* text;
  unsigned int lowest;
  testing_support::CodePoints expected;
};

// E9 announces a three-byte sequence, but in "%E9%41" the byte 41 does not continue it. E9 then
// stands for the code point 0xE9, and "%41" is decoded on its own to "A". Decoding is a single
// pass, so "%2541" gives "%41" and stops there. A percent sign without two hex digits behind it is
// ordinary text.
const UnescapeCase kUnescapeCases[] = {
    {"ASCII", L"%41%7e", 0, {'A', '~'}},
    {"two-byte sequence", L"x%C3%A9y", 0, {'x', 0xE9, 'y'}},
    {"either case of digits", L"%c3%a9", 0, {0xE9}},
    {"lead byte alone", L"%E9", 0, {0xE9}},
    {"lead byte cut short", L"%E9%41", 0, {0xE9, 'A'}},
    {"continuation byte alone", L"%80", 0, {0x80}},
    {"four-byte sequence", L"%F0%9F%98%80", 0, {0x1F600}},
    {"zero", L"a%00b", 0, {'a', 0, 'b'}},
    {"lone percent", L"%", 0, {'%'}},
    {"one digit", L"%4", 0, {'%', '4'}},
    {"no hex digits", L"%G1%4g", 0, {'%', 'G', '1', '%', '4', 'g'}},
    {"percent escaped", L"%2541", 0, {'%', '4', '1'}},
    {"ASCII stays above 128", L"%41%C3%A9", 128, {'%', '4', '1', 0xE9}},
    {"lead byte alone above 128", L"%E9", 128, {0xE9}},
    {"escaped percent stays above 128", L"%2541", 128, {'%', '2', '5', '4', '1'}},
};

TEST(CURIUnescapeTest, AsTheTableSays) {
  int ran = 0;
  for (const UnescapeCase& c : kUnescapeCases) {
    CaseLabel label(c.name);
    ++ran;
    // Reading code points makes the comparison independent of the encoding that unescape chose for
    // its result; the next test looks at that choice.
    EXPECT_EQ(testing_support::readAll(*CURI::unescape(String(c.text), c.lowest)), c.expected);
  }
  EXPECT_GT(ran, 0);
}

TEST(CURIUnescapeTest, EncodingOfTheResult) {
  EXPECT_TRUE(CURI::decode(String())->isNull());
  // A surrogate value has no UTF-16 form: the result is UTF-8.
  String surrogate = CURI::decode(String(L"a%ED%A0%80"));
  EXPECT_EQ(surrogate->getEncoding()->getName(), std::string("UTF-8"));
  EXPECT_EQ(testing_support::readAll(*surrogate), (testing_support::CodePoints{'a', 0xD800}));
  EXPECT_EQ(CURI::decode(String("%41"))->getEncoding()->getName(), std::string("Latin-1"));
  EXPECT_EQ(CURI::decode(String(L"%41"))->getEncoding()->getName(), std::string("UTF-16"));
}

// --- Paths --------------------------------------------------------------------

TEST(CURIPathsTest, NormalizePath) {
  // A "." disappears, and a ".." removes itself and the segment before it. Where nothing is left
  // to remove it stays: in "/a/b/../../../c" the first two take "b" and "a", and the third remains
  // as "/../c". At the end of a path the slash before the removed segment is kept, so "a/." gives
  // "a/" and "/a/.." gives "/". Names that merely contain dots, such as "c..", are no dot
  // segments.
  struct Case {
    const wchar_t* path;
    const wchar_t* normalized;
  };
  const Case kCases[] = {
      {L"a/./b", L"a/b"},
      {L"/a/b/../c", L"/a/c"},
      {L"a/..", L""},
      {L"/a/..", L"/"},
      {L"../x", L"../x"},
      {L"/../x", L"/../x"},
      {L"../../x", L"../../x"},
      {L"/a/b/../../../c", L"/../c"},
      {L"a/.", L"a/"},
      {L".", L""},
      {L"./", L""},
      {L"./a", L"a"},
      {L"a/../../b", L"../b"},
      {L".a/b./c..", L".a/b./c.."},
      {L"/./", L"/"},
      {L"a/b/c/../../d", L"a/d"},
      {L"", L""},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    ++ran;
    // UTF-16 as parsed, and UTF-8, which takes the general way.
    String utf16{c.path};
    // normalizePath changes the string it is given, so the UTF-8 form must be made before the
    // UTF-16 one is normalized.
    String utf8 = CString::toUTF8(*utf16);
    CURI::normalizePath(utf16);
    CURI::normalizePath(utf8);
    EXPECT_EQ(wide(utf16), c.normalized) << ::testing::PrintToString(std::wstring(c.path));
    EXPECT_EQ(wide(utf8), c.normalized) << ::testing::PrintToString(std::wstring(c.path));
    // The general way must write its result back in the encoding it received.
    EXPECT_EQ(utf8->getEncoding()->getName(), std::string("UTF-8"));
  }
  EXPECT_GT(ran, 0);
}

// The normalization's steps as written, for comparison: every search starts
// again from the start of the path or of the kept region.
std::wstring normalizedByTheSteps(std::wstring p) {
  const std::size_t none = std::wstring::npos;
  // Finds a whole segment at or after a position: it must be bounded by the start of the path or a
  // slash on the left, and by the end or a slash on the right, so the ".." in "..x" does not
  // count. The path is captured by reference, which lets later searches see what has been erased.
  // The loop adds to the position instead of subtracting from the size, since that would wrap
  // around for a path shorter than the segment.
  auto find = [&](const std::wstring& segment, std::size_t from) {
    for (std::size_t at = from; at + segment.size() <= p.size(); ++at) {
      const std::size_t end = at + segment.size();
      if ((at == 0 || p[at - 1] == L'/') && (end == p.size() || p[end] == L'/') &&
          p.compare(at, segment.size(), segment) == 0) {
        return at;
      }
    }
    return none;
  };
  // The slash after a "." goes with it, if there is one: "a/./b" loses two characters and becomes
  // "a/b", while "a/." loses one and becomes "a/". This pass must come first; otherwise the ".."
  // in "a/./.." would remove the "." instead of the "a".
  for (std::size_t at; (at = find(L".", 0)) != none;) p.erase(at, at + 1 < p.size() ? 2 : 1);
  // Everything before this position consists of leading ".." segments that are kept for good.
  std::size_t region = 0;
  for (std::size_t at; (at = find(L"..", region)) != none;) {
    // At the start of the region, or just behind its leading slash, a ".." has no segment to
    // remove. It is kept and the region moves behind it: "../../x" keeps the first one (region 2),
    // then the one at 3 (region 5), and is done.
    if (at == region || (at == region + 1 && p[region] == L'/')) {
      region = at + 2;
      continue;
    }
    // Starts at the slash before the ".." and walks back to the beginning of the segment in front
    // of it. The subtraction cannot wrap, because a ".." at the region's start was dealt with
    // above.
    std::size_t start = at - 1;
    while (start > region && p[start - 1] != L'/') --start;
    // Removes the segment, the ".." and the slash after it, if there is one. In "/a/../c" the ".."
    // is at 3 and the segment starts at 1, so five characters go and "/c" remains. In "a/.." no
    // slash follows, and the path becomes empty.
    p.erase(start, (at + 2 < p.size() ? at + 3 : at + 2) - start);
  }
  return p;
}

TEST(CURIPathsTest, NormalizePathGivesWhatTheStepsGiveForEveryShortPath) {
  // Every path of up to 9 code points of "a", "." and "/".
  const wchar_t kUnits[] = {L'a', L'.', L'/'};
  std::vector<std::wstring> paths = {L""};
  // The list grows while it is being walked, so it is addressed by index; push_back may move the
  // elements and invalidate iterators. Paths are added in order of length, which means that the
  // first one of length 9 marks the end of those to extend.
  for (std::size_t at = 0; at < paths.size() && paths[at].size() < 9; ++at) {
    for (wchar_t unit : kUnits) paths.push_back(paths[at] + unit);
  }
  int ran = 0;
  for (const std::wstring& path : paths) {
    ++ran;
    // UTF-16 as parsed, and UTF-8, which takes the general way.
    String utf16 = String::copyWideChars(path.data(), static_cast<int>(path.size()));
    String utf8 = CString::toUTF8(*utf16);
    CURI::normalizePath(utf16);
    CURI::normalizePath(utf8);
    const std::wstring expected = normalizedByTheSteps(path);
    // ASSERT stops at the first differing path instead of reporting thousands of them.
    ASSERT_EQ(wide(utf16), expected) << ::testing::PrintToString(path);
    ASSERT_EQ(wide(utf8), expected) << ::testing::PrintToString(path);
  }
  // The sum of the powers of 3 from 3^0 to 3^9, that is (3^10 - 1) / 2. It confirms that no path
  // was left out.
  EXPECT_EQ(ran, 29524);
}

// A start below zero is no error and gives the result of a search from the beginning, such as 2
// for "a/..". The result -1 means "not found" and has nothing to do with the start passed in.
TEST(CURIPathsTest, FindPathSegmentCountsAStartBelowZeroAsZero) {
  struct Case {
    const char* name;
    const wchar_t* path;
    int from;
    int found;
  } cases[] = {
      {"empty path", L"", -2, -1},
      {"a segment at the start", L"../a", -5, 0},
      {"a later segment", L"a/..", -1, 2},
      {"no such segment", L"a/b", -1000000, -1},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(CURI::findPathSegment(String(c.path), "..", c.from), c.found);
  }
  EXPECT_GT(ran, 0);
}

// In "a/../..x/.." the segments start at 0, 2, 5 and 9. A search from 3 passes over "..x" at 5,
// which is longer than "..", and finds the last one at 9. Nor does "." match half of a "..".
TEST(CURIPathsTest, FindPathSegment) {
  const String path(L"a/../..x/..");
  EXPECT_EQ(CURI::findPathSegment(path, "..", 0), 2);
  EXPECT_EQ(CURI::findPathSegment(path, "..", 3), 9);
  EXPECT_EQ(CURI::findPathSegment(path, ".", 0), -1);
  // The emoji is one code point and the slash another, so the dot is at 2; counted in UTF-16 units
  // it would be at 3.
  EXPECT_EQ(CURI::findPathSegment(String(L"\U0001F600/."), ".", 0), 2) << "counts code points";
}

// Null and empty are different inputs: a null pointer becomes the null string through orNull and
// means that the component is absent, while L"" is a component that is present without characters.
// The components are given unescaped, and text is the escaped whole.
struct ComponentsCase {
  const char* name;
  const wchar_t* scheme;
  const wchar_t* path;
  const wchar_t* host;
  const wchar_t* portText;
  const wchar_t* userInfo;
  const wchar_t* query;
  const wchar_t* fragment;
  const wchar_t* text;
  const wchar_t* fields;
};

const ComponentsCase kComponentsCases[] = {
    {"blank escaped, empty host", L"file", L"/a b", L"", nullptr, nullptr, nullptr, nullptr,
     L"file:///a%20b",
     L"scheme=file | ssp=///a%20b>///a b | auth= | host= | path=/a%20b>/a b | file=a%20b>a b | "
     L"name=a%20b>a b | parent=/"},
    {"host puts a slash before the path", L"s", L"x", L"h", nullptr, nullptr, nullptr, nullptr,
     L"s://h/x", L"scheme=s | ssp=//h/x | auth=h | host=h | path=/x | file=x | name=x | parent=/"},
    {"no host keeps a relative path", nullptr, L"x", nullptr, nullptr, nullptr, nullptr, nullptr,
     L"x", L"ssp=x | path=x | file=x | name=x | relative"},
    {"every component escaped for its place", L"s", L"/a?b#c%d", L"h", L"80", L"u:p@", L"a b&c=d/?",
     L"#x", L"s://u:p%40@h:80/a%3Fb%23c%25d?a%20b&c=d/?#%23x",
     L"scheme=s | ssp=//u:p%40@h:80/a%3Fb%23c%25d?a%20b&c=d/?#%23x>//u:p@@h:80/a?b#c%d?a b&c=d/?##x"
     L" | auth=u:p%40@h:80>u:p@@h:80 | user=u:p%40>u:p@ | host=h | portText=80 | port=80 | "
     L"path=/a%3Fb%23c%25d>/a?b#c%d | file=a%3Fb%23c%25d>a?b#c%d | name=a%3Fb%23c%25d>a?b#c%d | "
     L"parent=/ | query=a%20b&c=d/?>a b&c=d/? | frag=%23x>#x"},
    {"raw path normalized", L"s", L"/a/./b/../c.d", nullptr, nullptr, nullptr, nullptr, nullptr,
     L"s:/a/c.d",
     L"scheme=s | ssp=/a/c.d | path=/a/c.d | file=c.d | name=c.d | ext=.d | parent=/a/"},
    {"folder path", L"s", L"/a/b/", L"h", nullptr, nullptr, nullptr, nullptr, L"s://h/a/b/",
     L"scheme=s | ssp=//h/a/b/ | auth=h | host=h | path=/a/b/ | name=b | parent=/a/"},
    {"port without host", L"s", nullptr, nullptr, L"7", nullptr, nullptr, nullptr, L"s://:7",
     L"scheme=s | ssp=//:7 | auth=:7 | portText=7 | port=7"},
    {"non-ASCII kept", L"s", L"/\u00E9", L"h", nullptr, nullptr, nullptr, nullptr, L"s://h/\u00E9",
     L"scheme=s | ssp=//h/\u00E9 | auth=h | host=h | path=/\u00E9 | file=\u00E9 | name=\u00E9 | "
     L"parent=/"},
};

TEST(CURIComponentsTest, BuildsAsTheTableSays) {
  int ran = 0;
  for (const ComponentsCase& c : kComponentsCases) {
    CaseLabel label(c.name);
    ++ran;
    P<CURI> uri = CURI::create(orNull(c.scheme), orNull(c.path), orNull(c.host), orNull(c.portText),
                               orNull(c.userInfo), orNull(c.query), orNull(c.fragment));
    EXPECT_EQ(wide(uri->toString()), c.text);
    EXPECT_EQ(fieldsOf(*uri), c.fields);
  }
  EXPECT_GT(ran, 0);
}

// Parsing tolerates a bad port by leaving the authority undivided, but building from components
// throws. The empty port text counts as bad too; a missing port has to be passed as the null
// string. 65535 is accepted and 65536 is not.
TEST(CURIComponentsTest, PortTextsThatAreNoPortRaise) {
  const wchar_t* const kPorts[] = {L"8o", L"", L"65536", L"-1", L"4294967296"};
  int ran = 0;
  for (const wchar_t* port : kPorts) {
    ++ran;
    EXPECT_THROW(
        CURI(String(L"s"), String(L"/"), String(L"h"), String(port), String(), String(), String()),
        CParseError)
        << ::testing::PrintToString(std::wstring(port));
  }
  EXPECT_GT(ran, 0);
  EXPECT_EQ(
      CURI(String(L"s"), String(), String(L"h"), String(L"65535"), String(), String(), String())
          .getPort(),
      65535);
}

// A piece consists of a pointer, a count of units and a form. The count bounds the piece, not a
// terminator: the row "empty pieces" passes "x" with count 0 and gets nothing from it.
struct JoinCase {
  const char* name;
  // Two pieces; an unused one has no units.
  CURI::PathPiece first;
  CURI::PathPiece second;
  // Null: no one-buffer form.
  const wchar_t* joined;
};

TEST(CURIComponentsTest, JoinRawPathAsTheTableSays) {
  using Form = CURI::PieceForm;
  // The form decides what happens to a backslash: a Windows path turns it into "/", an escaped
  // piece into "%5C". A raw piece is copied as it stands, even with blanks. Any surrogate gives a
  // null result, a proper pair in a raw piece included. The long row has its half at index 23 of
  // 25 units, so a check that stops after the first units would miss it. A \x escape takes in all
  // hex digits that follow, which is why a "/" or the closing quote comes next.
  const JoinCase kCases[] = {
      {"kept piece as it stands, escaped piece escaped",
       {L"/a b/", 5, Form::kRaw},
       {L"c d%#", 5, Form::kEscaped},
       L"/a b/c%20d%25%23"},
      {"Windows path: backslashes become slashes before escaping",
       {L"/", 1, Form::kRaw},
       {L"C:\\x y\\z", 8, Form::kWindowsPath},
       L"/C:/x%20y/z"},
      {"a backslash of an escaped piece is escaped",
       {L"a\\b", 3, Form::kEscaped},
       {L"", 0, Form::kRaw},
       L"a%5Cb"},
      {"non-ASCII kept", {L"\u00E9 ", 2, Form::kEscaped}, {L"/", 1, Form::kEscaped}, L"\u00E9%20/"},
      {"empty pieces", {L"", 0, Form::kRaw}, {L"x", 0, Form::kEscaped}, L""},
      {"unpaired surrogate in an escaped piece",
       {L"a\xD800", 2, Form::kEscaped},
       {L"", 0, Form::kRaw},
       nullptr},
      {"surrogate pair in a kept piece",
       {L"/", 1, Form::kRaw},
       {L"\U0001F600", 2, Form::kRaw},
       nullptr},
      {"a half deep in a long kept piece",
       {L"/folder/of/a/long/path/\xDC00/", 25, Form::kRaw},
       {L"", 0, Form::kRaw},
       nullptr},
      {"a long kept piece",
       {L"/folder/of/a/long/path%20x/", 27, Form::kRaw},
       {L"n", 1, Form::kEscaped},
       L"/folder/of/a/long/path%20x/n"},
  };
  int ran = 0;
  for (const JoinCase& c : kCases) {
    CaseLabel label(c.name);
    ++ran;
    const String joined = CURI::joinRawPath({c.first, c.second});
    // A null result has no text or encoding to compare, so the row ends here.
    if (!c.joined) {
      EXPECT_TRUE(joined->isNull());
      continue;
    }
    EXPECT_EQ(wide(joined), c.joined);
    EXPECT_TRUE(joined->hasEncodingId(CUTF16CharEncoding::kId));
  }
  EXPECT_GT(ran, 0);
}

// There is no query or fragment, because createFromRawPath takes neither; the URI built for
// comparison gets null strings for both.
struct RawPathCase {
  const char* name;
  const wchar_t* scheme;
  const wchar_t* path;
  const wchar_t* host;
  const wchar_t* portText;
  const wchar_t* userInfo;
};

// A raw path that joinRawPath made builds the URI that its decoded path
// builds through the components, in every field and encoding.
TEST(CURIComponentsTest, ARawPathBuildsWhatItsDecodedPathBuilds) {
  // The raw path still goes through the same steps as a decoded one. "/a/./b/../c d/" is escaped
  // first and then has to come out as "/a/c%20d/", and "x y" must gain a slash because there is a
  // host.
  const RawPathCase kCases[] = {
      {"blank, empty host", L"file", L"/C:/a b/c.txt", L"", nullptr, nullptr},
      {"host puts a slash before the path", L"s", L"x y", L"h", nullptr, nullptr},
      {"relative", nullptr, L"a%b#c", nullptr, nullptr, nullptr},
      {"dot segments normalized", L"s", L"/a/./b/../c d/", nullptr, nullptr, nullptr},
      {"leading dot segments kept", nullptr, L"../../x", nullptr, nullptr, nullptr},
      {"every authority part", L"s", L"/\u00E9/?", L"h", L"80", L"u:p@"},
      {"empty path", L"s", L"", L"h", nullptr, nullptr},
  };
  int ran = 0;
  for (const RawPathCase& c : kCases) {
    CaseLabel label(c.name);
    ++ran;
    const String path(c.path);
    // The count is meant in units. The paths of this table have no character beyond the BMP, so
    // their code points and units are equal in number.
    const String raw = CURI::joinRawPath({{c.path, path->getLength(), CURI::PieceForm::kEscaped}});
    // Without a raw path the comparisons below would say nothing, so the test ends here.
    ASSERT_FALSE(raw->isNull());
    const P<CURI> expected =
        CURI::create(orNull(c.scheme), path, orNull(c.host), orNull(c.portText), orNull(c.userInfo),
                     String(), String());
    const P<CURI> built = CURI::createFromRawPath(orNull(c.scheme), raw, orNull(c.host),
                                                  orNull(c.portText), orNull(c.userInfo));
    EXPECT_EQ(wide(built->toString()), wide(expected->toString()));
    EXPECT_EQ(fieldsOf(*built), fieldsOf(*expected));
    // The comparisons above work on wide strings, which do not show how a text is stored. The
    // encodings of the decoded and the raw path are therefore compared separately.
    EXPECT_EQ(built->getPath()->getEncodingId(), expected->getPath()->getEncodingId());
    EXPECT_EQ(built->getRawPath()->getEncodingId(), expected->getRawPath()->getEncodingId());
  }
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace quon
