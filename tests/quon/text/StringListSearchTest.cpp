// List searches over lists longer than any fixed number of remembered
// entries, and tokenising loops whose entries do not all occur: results
// are those of one search per entry, earliest match first, the first entry
// on ties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quon/text/IString.h"
#include "quon/text/String.h"
#include "quon/text/TStringList.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::wide;

// Entries "q0" to "q<n-1>", none of which occurs in the texts below, then
// the given ones.
std::vector<std::string> unmatchedThen(int n, std::vector<std::string> tail) {
  // The n fillers come first, so the first entry of tail has index n: with n = 16, "b" is the 17th
  // entry.
  std::vector<std::string> entries;
  for (int i = 0; i < n; ++i) entries.push_back("q" + std::to_string(i));
  entries.insert(entries.end(), tail.begin(), tail.end());
  return entries;
}

// The pointers refer to the strings' own buffers. The entries must outlive the list and stay
// unchanged while it is used, so do not pass a temporary.
std::vector<const char*> pointers(const std::vector<std::string>& entries) {
  std::vector<const char*> list;
  for (const std::string& entry : entries) list.push_back(entry.c_str());
  return list;
}

TEST(StringListSearchTest, EntriesFarDownALongListAreCountedAndReplaced) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    int count;
    const wchar_t* replaced;  // with "_"
  };
  // In "abcbdb" both "b" and "bc" match at index 1. With "bc" first, it takes the c as well and
  // gives "a__d_"; with "b" first, the c stays and gives "a_c_d_". Each way there are three
  // matches.
  const Case cases[] = {
      {"the 17th entry", unmatchedThen(16, {"b"}), 3, L"a_c_d_"},
      {"the 40th entry after a longer one", unmatchedThen(38, {"bc", "b"}), 3, L"a__d_"},
      {"a tie among late entries", unmatchedThen(30, {"b", "bc"}), 3, L"a_c_d_"},
  };
  String self("abcbdb");
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    std::vector<const char*> items = pointers(c.entries);
    IString::CList list(items.data(), static_cast<int>(items.size()));
    EXPECT_EQ(c.count, self->countAnyOf(list));
    EXPECT_EQ(c.count, self->countAnyOfIgnoreCase(list));
    EXPECT_EQ(std::wstring(c.replaced), wide(self->replaceAnyOf(list, "_")));
    EXPECT_EQ(std::wstring(c.replaced), wide(self->replaceAnyOfIgnoreCase(list, "_")));
  }
}

TEST(StringListSearchTest, TokensSplitOnWhicheverEntryComesFirst) {
  struct Case {
    const char* name;
    const wchar_t* text;
    std::vector<std::string> separators;
    std::vector<std::wstring> tokens;
    std::vector<int> matched;  // after each token
  };
  // In "a\r\nb" the CR LF starts at index 1 and the LF at index 2, so the earlier entry 0 wins and
  // no CR is left on the token. Two separators in a row give an empty token, and so does one at
  // the very end.
  const Case cases[] = {
      {"line ends, none of them CR LF",
       L"a\nbb\n\nc",
       {"\r\n", "\n"},
       {L"a", L"bb", L"", L"c"},
       {1, 1, 1, -1}},
      {"line ends of both kinds",
       L"a\r\nb\nc\r\n",
       {"\r\n", "\n"},
       {L"a", L"b", L"c", L""},
       {0, 1, 0, -1}},
      {"a late entry", L"x;y;z", unmatchedThen(20, {";"}), {L"x", L"y", L"z"}, {20, 20, -1}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    std::vector<const char*> items = pointers(c.separators);
    IString::CList list(items.data(), static_cast<int>(items.size()));
    for (bool ignoreCase : {false, true}) {
      String self = String::copyWide(c.text);
      std::vector<std::wstring> tokens;
      std::vector<int> matched;
      StringPosition position = StringPosition::START;
      // Each call moves position behind the separator it found. The call that finds none returns
      // the rest, reports -1 and sets position to the end, so the last token is collected before
      // the loop stops.
      while (!position.isEnd()) {
        // No row expects 7, so a call that leaves entry unwritten is noticed.
        int entry = 7;
        P<IString> token = ignoreCase ? self->nextTokenAnyOfIgnoreCase(position, list, &entry)
                                      : self->nextTokenAnyOf(position, list, &entry);
        tokens.push_back(wide(token));
        matched.push_back(entry);
      }
      EXPECT_EQ(c.tokens, tokens) << (ignoreCase ? "ignoring case" : "exact");
      EXPECT_EQ(c.matched, matched) << (ignoreCase ? "ignoring case" : "exact");
    }
  }
}

}  // namespace
}  // namespace quon
