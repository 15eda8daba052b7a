// Resolution, relativization, containment, parents, queries and the
// "file:///" form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quon/core/containers/IEnum.h"
#include "quon/text/uri/CURI.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/URIs.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::fieldsOf;
using testing_support::text;
using testing_support::uriOf;
using testing_support::uriText;
using testing_support::wide;

// The reference is the URI that changes: resolve rewrites the object it is called on and takes the
// base as a plain pointer. That pointer comes from a temporary which lives until the end of the
// statement, just long enough for the call. The text is read back afterwards, so the caller sees
// the resolved form.
std::wstring resolved(const wchar_t* base, const wchar_t* reference) {
  P<CURI> uri = uriOf(reference);
  uri->resolve(uriOf(base).get());
  return wide(uri->toString());
}

// Both pointers must be non-null, since they are turned into or compared with wide strings. An
// empty reference is therefore written as L"", which is a real case: it names the base itself.
struct ResolveCase {
  const wchar_t* reference;
  const wchar_t* expected;
};

// Against http://a/b/c/d;p?q, by the rules of RFC 2396 section 5.2: the
// examples of its Appendix C (normal, then abnormal, with the strict
// "http:g"). They include every reference of RFC 3986 section 5.4; where
// that RFC answers otherwise, the comment gives its answer.
const ResolveCase kRfcCases[] = {
    {L"g:h", L"g:h"},
    {L"g", L"http://a/b/c/g"},
    {L"./g", L"http://a/b/c/g"},
    {L"g/", L"http://a/b/c/g/"},
    {L"/g", L"http://a/g"},
    {L"//g", L"http://g"},
    {L"?y", L"http://a/b/c/?y"},  // RFC 3986: http://a/b/c/d;p?y
    {L"g?y", L"http://a/b/c/g?y"},
    {L"#s", L"http://a/b/c/d;p?q#s"},
    {L"g#s", L"http://a/b/c/g#s"},
    {L"g?y#s", L"http://a/b/c/g?y#s"},
    {L";x", L"http://a/b/c/;x"},
    {L"g;x", L"http://a/b/c/g;x"},
    {L"g;x?y#s", L"http://a/b/c/g;x?y#s"},
    {L"", L"http://a/b/c/d;p?q"},
    {L".", L"http://a/b/c/"},
    {L"./", L"http://a/b/c/"},
    {L"..", L"http://a/b/"},
    {L"../", L"http://a/b/"},
    {L"../g", L"http://a/b/g"},
    {L"../..", L"http://a/"},
    {L"../../", L"http://a/"},
    {L"../../g", L"http://a/g"},
    {L"../../../g", L"http://a/../g"},        // RFC 3986: http://a/g
    {L"../../../../g", L"http://a/../../g"},  // RFC 3986: http://a/g
    {L"/./g", L"http://a/./g"},               // RFC 3986: http://a/g
    {L"/../g", L"http://a/../g"},             // RFC 3986: http://a/g
    {L"g.", L"http://a/b/c/g."},
    {L".g", L"http://a/b/c/.g"},
    {L"g..", L"http://a/b/c/g.."},
    {L"..g", L"http://a/b/c/..g"},
    {L"./../g", L"http://a/b/g"},
    {L"./g/.", L"http://a/b/c/g/"},
    {L"g/./h", L"http://a/b/c/g/h"},
    {L"g/../h", L"http://a/b/c/h"},
    {L"g;x=1/./y", L"http://a/b/c/g;x=1/y"},
    {L"g;x=1/../y", L"http://a/b/c/y"},
    {L"g?y/./x", L"http://a/b/c/g?y/./x"},
    {L"g?y/../x", L"http://a/b/c/g?y/../x"},
    {L"g#s/./x", L"http://a/b/c/g#s/./x"},
    {L"g#s/../x", L"http://a/b/c/g#s/../x"},
    {L"http:g", L"http:g"},
};

// One base serves the whole table. For "../g" the last segment "d;p" and the query are dropped,
// "/b/c/" and "../g" are joined to "/b/c/../g", and normalization gives "/b/g". With "../../../g"
// one ".." finds nothing left to remove and stays in the result.
TEST(CURIResolveTest, ExamplesOfTheRFCs) {
  int ran = 0;
  for (const ResolveCase& c : kRfcCases) {
    ++ran;
    // PrintToString puts the reference in quotes, so the empty one is still visible in a failure
    // message.
    EXPECT_EQ(resolved(L"http://a/b/c/d;p?q", c.reference), c.expected)
        << ::testing::PrintToString(std::wstring(c.reference));
  }
  // A loop over an empty table would pass without checking anything; the counter turns that into a
  // failure. The other tables use it for the same reason.
  EXPECT_GT(ran, 0);
}

TEST(CURIResolveTest, OtherBasesAndMendedCases) {
  const struct {
    const char* name;
    const wchar_t* base;
    const wchar_t* reference;
    const wchar_t* expected;
  } kCases[] = {
      {"up past the root", L"s://h/b/c/d;p?q", L"../../../g", L"s://h/../g"},
      {"network path", L"s://h/b/c/d;p?q", L"//k/g", L"s://k/g"},
      {"fragment replaces the base's", L"s://h/p#old", L"#new", L"s://h/p#new"},
      {"no path below an authority gets a slash", L"s://h", L"g", L"s://h/g"},
      {"and is normalized", L"s://h", L"./a/../g", L"s://h/g"},
      {"no path stays absent", L"s://h", L"?q", L"s://h?q"},
      {"empty reference against a base without path", L"s://h#f", L"", L"s://h"},
      {"base without authority or path", L"s:", L"g", L"s:g"},
      {"relative base", L"a/b", L"c", L"a/c"},
      {"absolute reference unchanged", L"s://h/a", L"t:/x/../y", L"t:/x/../y"},
  };
  int ran = 0;
  for (const auto& c : kCases) {
    ++ran;
    EXPECT_EQ(resolved(c.base, c.reference), c.expected) << c.name;
  }
  EXPECT_GT(ran, 0);
}

// The base path "/a/" ends with a slash, so all of it is the folder that "g%20h" is appended to.
// The user info and port must come over from the base, while query and fragment are the
// reference's own.
TEST(CURIResolveTest, RebuildsTheSchemeSpecificPartAndDecodedFields) {
  P<CURI> uri = uriOf(L"g%20h?y#z");
  uri->resolve(uriOf(L"s://u@h:1/a/").get());
  // An entry of the form raw>decoded shows a field whose two forms differ, as in
  // path=/a/g%20h>/a/g h. The scheme-specific part includes the fragment in this model. An entry
  // that is missing counts as well: there is no ext because the name has no dot.
  EXPECT_EQ(fieldsOf(*uri),
            L"scheme=s | ssp=//u@h:1/a/g%20h?y#z>//u@h:1/a/g h?y#z | auth=u@h:1 | user=u | "
            L"host=h | portText=1 | port=1 | path=/a/g%20h>/a/g h | file=g%20h>g h | "
            L"name=g%20h>g h | parent=/a/ | query=y | frag=z");

  // A fragment-only reference: the raw scheme-specific part holds the new
  // fragment, not the base's.
  P<CURI> fragment = uriOf(L"#n%41");
  fragment->resolve(uriOf(L"s://h/p?q#old").get());
  EXPECT_EQ(wide(fragment->getRawSchemeSpecificPart()), L"//h/p?q#n%41");
  EXPECT_EQ(wide(fragment->getSchemeSpecificPart()), L"//h/p?q#nA");
  // Without a scheme the reference started out relative. Taking over the base's scheme has to
  // clear that state too, not just fill in the texts.
  EXPECT_FALSE(fragment->isRelative());
}

// Unlike a direct call of resolve, which changes its own object, the constructor leaves both
// arguments alone and puts the result into the new URI. The folder "/a/" and "../c" give
// "/a/../c", normalized to "/c".
TEST(CURIResolveTest, ConstructorFromBaseAndRelative) {
  P<CURI> base = uriOf(L"s://h/a/b");
  P<CURI> relative = uriOf(L"../c");
  CURI uri(base.get(), relative.get());
  EXPECT_EQ(wide(uri.toString()), L"s://h/c");
  EXPECT_EQ(wide(relative->toString()), L"../c") << "the relative stays as it was";
}

// A resolve against a base of UTF-16 texts writes the resolved text in one
// piece. Against a Latin-1 scheme it sets each field on its own, merging
// UTF-16 paths, and against Latin-1 texts throughout it merges them code
// point by code point. Every way gives every field alike, also after later
// changes.
TEST(CURIResolveTest, ResolvedFieldsDoNotDependOnTheBaseTextsEncoding) {
  const P<CURI> utf16Base = uriOf(L"http://u@a:8/b/c/d;p?q");
  const String latin1Scheme = String::copyLatin1("http");
  const P<CURI> otherBases[] = {
      CURI::create(latin1Scheme, text(L"/b/c/d;p"), text(L"a"), text(L"8"), text(L"u"), text(L"q"),
                   String()),
      CURI::create(latin1Scheme, String::copyLatin1("/b/c/d;p"), String::copyLatin1("a"),
                   String::copyLatin1("8"), String::copyLatin1("u"), String::copyLatin1("q"),
                   String()),
  };
  // Later differences can be blamed on the way of resolving only if the bases agree from the
  // start. ASSERT ends the test here, since the comparisons below would mean nothing with unequal
  // bases.
  for (const P<CURI>& base : otherBases) ASSERT_EQ(fieldsOf(*base), fieldsOf(*utf16Base));
  const struct {
    const char* name;
    const wchar_t* reference;
    const wchar_t* expected;
  } kCases[] = {
      {"name", L"g", L"http://u@a:8/b/c/g"},
      {"dot segments", L"./g/../h/.", L"http://u@a:8/b/c/h/"},
      {"up past the root", L"../../../g.txt", L"http://u@a:8/../g.txt"},
      {"query and fragment", L"g%20x.t?y=%41#s%42", L"http://u@a:8/b/c/g%20x.t?y=%41#s%42"},
      {"empty query and fragment", L"g?#", L"http://u@a:8/b/c/g?#"},
      {"query only", L"?y", L"http://u@a:8/b/c/?y"},
      {"absolute path", L"/x/./y", L"http://u@a:8/x/./y"},
      {"folder", L"..", L"http://u@a:8/b/"},
  };
  // It has the scheme and authority of the resolved URIs. With a different one relativize would
  // leave the path untouched, and the final comparison would not exercise it.
  const P<CURI> target = uriOf(L"http://u@a:8/b/x/h");
  int ran = 0;
  for (const auto& c : kCases) {
    CaseLabel label(c.name);
    for (const P<CURI>& base : otherBases) {
      ++ran;
      // resolve works in place, so each way needs its own freshly parsed reference.
      P<CURI> oneText = uriOf(c.reference);
      oneText->resolve(utf16Base.get());
      P<CURI> pieces = uriOf(c.reference);
      pieces->resolve(base.get());
      EXPECT_EQ(wide(oneText->toString()), c.expected);
      EXPECT_EQ(wide(pieces->toString()), c.expected);
      EXPECT_EQ(fieldsOf(*oneText), fieldsOf(*pieces));

      // The copies have to be taken before setQuery below. They keep the state right after
      // resolving, for the check that a change of the original does not show in its copy and for
      // the relativize that follows.
      CURI oneTextCopy(*oneText);
      CURI piecesCopy(*pieces);
      // Changing one field after a resolve is where a text written in one piece and separately set
      // fields could drift apart. The two results are compared with each other, not with a fixed
      // text.
      oneText->setQuery(text(L"n=1"));
      pieces->setQuery(text(L"n=1"));
      EXPECT_EQ(wide(oneText->toString()), wide(pieces->toString()));
      EXPECT_EQ(fieldsOf(*oneText), fieldsOf(*pieces));
      EXPECT_EQ(wide(oneTextCopy.toString()), c.expected) << "a copy keeps the text";

      // The copies still carry the reference's own query and fragment, because the new query went
      // to the originals. Both copies get the same target, so any difference comes from how their
      // fields were built.
      oneTextCopy.relativize(target.get());
      piecesCopy.relativize(target.get());
      EXPECT_EQ(wide(oneTextCopy.toString()), wide(piecesCopy.toString()));
      EXPECT_EQ(fieldsOf(oneTextCopy), fieldsOf(piecesCopy));
    }
  }
  EXPECT_GT(ran, 0);
}

// --- Containment, parents, folders ------------------------------------------

TEST(CURIOperationsTest, IsWithin) {
  const struct {
    const wchar_t* uri;
    const wchar_t* other;
    bool within;
  } kCases[] = {
      {L"s://h/a/b.txt", L"s://h/a/", true}, {L"s://h/a/b.txt", L"s://h/a/b.txt", true},
      {L"s://h/a/b.txt", L"s://h/a", false}, {L"s://h/a/b.txt", L"S://h/a/", false},
      {L"s://x/a/b", L"s://y/a/", true},     {L"a/b", L"a/", false},
      {L"s://h/a/b", L"s://h/a%2F", false},
  };
  int ran = 0;
  for (const auto& c : kCases) {
    ++ran;
    EXPECT_EQ(uriOf(c.uri)->isWithin(uriOf(c.other).get()), c.within)
        << ::testing::PrintToString(std::wstring(c.uri)) << " in "
        << ::testing::PrintToString(std::wstring(c.other));
  }
  EXPECT_GT(ran, 0);
}

// The parent drops the last segment, file or folder, and keeps query and fragment. The root is its
// own parent, so a loop that climbs until it gets null would not end there. A relative path of one
// segment has no parent at all, which shows as "(null)".
TEST(CURIOperationsTest, ParentsAndFolders) {
  EXPECT_EQ(uriText(uriOf(L"s://h/a/b.txt?q#f")->getParent()), L"s://h/a/?q#f");
  EXPECT_EQ(uriText(uriOf(L"s://h/a/")->getParent()), L"s://h/");
  EXPECT_EQ(uriText(uriOf(L"s://h/")->getParent()), L"s://h/");
  EXPECT_EQ(uriText(uriOf(L"a.txt")->getParent()), L"(null)");
  EXPECT_EQ(uriText(uriOf(L"a/b%20c/d")->getParent()), L"a/b%20c/");
  EXPECT_EQ(uriText(uriOf(L"file:///C:/x/y.txt")->getParent()), L"file:///C:/x/");

  P<CURI> folder = uriOf(L"s://h/a/");
  P<IURI> copy = folder->getFolder();
  // A folder answers with a new object rather than with itself, so a caller may change the result
  // without touching the original. The cast makes both sides pointers to the same interface.
  EXPECT_NE(copy.get(), static_cast<IURI*>(folder.get()));
  EXPECT_EQ(uriText(copy), L"s://h/a/");
  EXPECT_EQ(uriText(uriOf(L"s://h/a/b.txt")->getFolder()), L"s://h/a/");
  EXPECT_EQ(uriText(uriOf(L"a.txt")->getFolder()), L"(null)");
}

TEST(CURIOperationsTest, AsFolderEndsThePathWithASlash) {
  struct Case {
    const char* name;
    const wchar_t* uri;
    const wchar_t* expected;
  } cases[] = {
      {"drive folder", L"file:///C:/work", L"file:///C:/work/"},
      {"already a folder", L"file:///C:/work/", L"file:///C:/work/"},
      {"query and fragment kept", L"s://h/a?q#f", L"s://h/a/?q#f"},
      {"escapes kept", L"a%20b", L"a%20b/"},
      {"empty path", L"file:", L"file:"},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const P<CURI> uri = uriOf(c.uri);
    EXPECT_EQ(wide(CURI::asFolder(uri.get()).toString()), c.expected);
    ++ran;
  }
  // The count is exact here, so a new row needs a new number.
  EXPECT_EQ(ran, 5);
}

// --- Queries ------------------------------------------------------------------

std::vector<std::wstring> namesOf(const wchar_t* uri) {
  // The URI is a temporary that is released at the end of this statement. The enumeration is read
  // after that and must not depend on the caller keeping the URI.
  P<IEnum> names = uriOf(uri)->getQueryNames();
  std::vector<std::wstring> result;
  while (names->hasMore()) {
    P<IString> name = nextAsString(*names);
    // EXPECT is needed because ASSERT cannot be used in a function that returns a value. A null
    // name is therefore reported, its encoding is not asked for, and the next line records it as
    // "(null)" so that the later names keep their places.
    EXPECT_TRUE(name && name->getEncoding()->getName() == std::string("UTF-16"));
    result.push_back(name ? wide(String(name)) : L"(null)");
  }
  return result;
}

TEST(CURIOperationsTest, QueryNames) {
  using Names = std::vector<std::wstring>;
  // The query is cut at "&" first and each piece at its "=" next: "a=1", "", "B=2" and "c". An
  // empty piece still yields an empty name, and the names keep their case.
  EXPECT_EQ(namesOf(L"s:/p?a=1&&B=2&c"), (Names{L"a", L"", L"B", L"c"}));
  EXPECT_EQ(namesOf(L"s:/p?&x"), (Names{L"", L"x"}));
  EXPECT_EQ(namesOf(L"s:/p?q=a%26b=c"), (Names{L"q"})) << "an escaped & splits nothing";
  EXPECT_EQ(namesOf(L"s:/p?%61%3D=1"), (Names{L"a="})) << "names are decoded once";
  // An absent query has no names, in contrast to an empty piece, which has one empty name.
  EXPECT_EQ(namesOf(L"s:/p"), Names{});
}

// Lookup ignores case ("b" finds "B") and compares whole names ("a" does not match "ab"). Of two
// pairs with one name the first wins, but a name without "=" is passed over, so "a&a=3" gives "3".
// Cutting comes before decoding, which happens once: "x%2541" gives "x%41", not "xA".
TEST(CURIOperationsTest, QueryValues) {
  const struct {
    const wchar_t* uri;
    const wchar_t* name;
    const wchar_t* value;  // null: the null string
  } kCases[] = {
      {L"s:/p?a=1&B=x%2541", L"b", L"x%41"},
      {L"s:/p?a=1&B=x%2541", L"c", nullptr},
      {L"s:/p?ab=1&a=2", L"a", L"2"},
      {L"s:/p?a=1&a=2", L"a", L"1"},
      {L"s:/p?a&a=3", L"a", L"3"},
      {L"s:/p?a=", L"a", L""},
      {L"s:/p?a=x=y", L"a", L"x=y"},
      {L"s:/p?q=a%26b=c", L"b", nullptr},
      {L"s:/p?q=a%26b=c", L"q", L"a&b=c"},
      {L"s:/p?%41=v", L"a", L"v"},
      {L"s:/p", L"a", nullptr},
  };
  int ran = 0;
  for (const auto& c : kCases) {
    ++ran;
    String value = uriOf(c.uri)->getQueryValue(String(c.name));
    const std::wstring label = wide(String(c.uri)) + L" / " + c.name;
    // Absent and empty are different answers: "a=" has the empty text as its value, while an
    // unknown name gives the null string. The null string is therefore tested directly.
    if (!c.value) {
      EXPECT_TRUE(value->isNull()) << ::testing::PrintToString(label);
    } else {
      EXPECT_EQ(wide(value), c.value) << ::testing::PrintToString(label);
    }
  }
  EXPECT_GT(ran, 0);
}

// --- Relativize ---------------------------------------------------------------

TEST(CURIOperationsTest, RelativizeChangesThePathOnly) {
  // Each segment of the URI's own path below the common folder costs one "..", a file name
  // included. From "/a/b/c.txt" to "/a/d/e.txt" the common folder is "/a/" and "b" and "c.txt" lie
  // below it, hence "../../d/e.txt"; the folder "/a/b/" has just "b" below it, hence "../d/e.txt".
  // The rows with differing schemes or authorities, or without a scheme, keep their path.
  const struct {
    const char* name;
    const wchar_t* uri;
    const wchar_t* target;
    const wchar_t* rawPath;
  } kCases[] = {
      {"from a file", L"s://h/a/b/c.txt", L"s://h/a/d/e.txt", L"../../d/e.txt"},
      {"from a folder", L"s://h/a/b/", L"s://h/a/d/e.txt", L"../d/e.txt"},
      {"target below", L"s://h/a/", L"s://h/a/b/c", L"b/c"},
      {"no common folder below the root", L"s://h/a/b.txt", L"s://h/x/y.txt", L"../../x/y.txt"},
      {"escapes stay raw", L"s://h/a/", L"s://h/a/b%20c", L"b%20c"},
      {"schemes differ", L"s://h/a/b", L"t://h/a/c", L"/a/b"},
      {"authorities differ", L"s://h1/a/b", L"s://h2/a/c", L"/a/b"},
      {"authority against none", L"s://h/a/b", L"s:/a/c", L"/a/b"},
      {"no scheme, no containment", L"a/b", L"x/y/z", L"a/b"},
      {"target without a path", L"s://h/a/b", L"s://h", L"/a/b"},
  };
  int ran = 0;
  for (const auto& c : kCases) {
    CaseLabel label(c.name);
    ++ran;
    P<CURI> uri = uriOf(c.uri);
    // Taken before the call, because relativize changes the URI in place and nothing else
    // remembers the old fields.
    const std::wstring before = fieldsOf(*uri);
    uri->relativize(uriOf(c.target).get());
    EXPECT_EQ(wide(uri->getRawPath()), c.rawPath);
    EXPECT_EQ(wide(uri->getScheme()), wide(uriOf(c.uri)->getScheme()));
    EXPECT_EQ(wide(uri->getRawAuthority()), wide(uriOf(c.uri)->getRawAuthority()));
    // The raw scheme-specific part still holds the path from before the call. After relativize it
    // therefore differs from the raw path, and code that reads both must not expect them to agree.
    EXPECT_EQ(wide(uri->getRawSchemeSpecificPart()),
              wide(uriOf(c.uri)->getRawSchemeSpecificPart()));
    // This picks out the rows in which relativize declined. For them not just the path but the
    // whole set of fields must be as before.
    if (wide(uri->getRawPath()) == wide(uriOf(c.uri)->getRawPath())) {
      EXPECT_EQ(fieldsOf(*uri), before) << "nothing changed";
    }
  }
  EXPECT_GT(ran, 0);

  P<CURI> decoded = uriOf(L"s://h/a/");
  decoded->relativize(uriOf(L"s://h/a/b%20c").get());
  // The decoded path has to follow the raw one: "b%20c" is the new raw path, and its decoded form
  // is "b c".
  EXPECT_EQ(wide(decoded->getPath()), L"b c");
  P<CURI> empty = uriOf(L"");
  empty->relativize(uriOf(L"").get());
  // Two URIs without a path must not produce an empty one; the raw path stays null.
  EXPECT_TRUE(empty->getRawPath()->isNull());
}

// --- toFileURL ----------------------------------------------------------------

TEST(CURIOperationsTest, FileURLOfTheWindowsPath) {
  // File names holding "#", "?" or "%" are passed as components, since in a parsed text these
  // characters would start a fragment, a query or an escape. The path is given unescaped, and the
  // null strings leave out port, user info, query and fragment.
  auto fileURI = [](const wchar_t* host, const wchar_t* path) {
    return CURI::create(String(L"file"), String(path), String(host), String(), String(), String(),
                        String());
  };
  const struct {
    const char* name;
    P<CURI> uri;
    const wchar_t* url;
  } kCases[] = {
      {"drive path", uriOf(L"file:///C:/x/y.txt"), L"file:///C:/x/y.txt"},
      {"UNC path", uriOf(L"file://server/share/x.txt"), L"file://///server/share/x.txt"},
      {"number sign", fileURI(L"", L"/C:/d/a#b.txt"), L"file:///C:/d/a%23b.txt"},
      {"percent", fileURI(L"", L"/C:/d/100%.txt"), L"file:///C:/d/100%25.txt"},
      {"question mark", fileURI(L"", L"/C:/d/a?.txt"), L"file:///C:/d/a%3F.txt"},
      {"blanks unchanged", fileURI(L"", L"/C:/my dir/a b.txt"), L"file:///C:/my dir/a b.txt"},
      {"no local file", uriOf(L"http://h/x"), L"file:///"},
      // What the path converter refuses has no file URL either.
      {"a zero unit in the path", uriOf(L"file:///C:/a%00b.txt"), L"file:///"},
      {"a relative path too long for Windows", uriOf(std::wstring(240, L'r')), L"file:///"},
  };
  int ran = 0;
  for (const auto& c : kCases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(wide(c.uri->toFileURL()), c.url);
  }
  EXPECT_GT(ran, 0);
  // The escaped URL reads back as the same file.
  EXPECT_EQ(wide(uriOf(L"file:///C:/d/a%23b.txt")->getFileName()), L"a#b.txt");
}

}  // namespace
}  // namespace quon
