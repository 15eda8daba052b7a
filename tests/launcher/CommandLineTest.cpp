/*
 * Checks how the launcher's command line is split into tokens and how the application object hands
 * them out. Most cases go through a TestApp built from the line, and the longest one also splits
 * it with CCommandLineTokens directly and compares the two. Reading outside the list gives an
 * empty string, so the tests check counts as well as texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/CCommandLineTokens.h"
#include "tests/launcher/TestApp.h"
#include "tests/support/CaseLabel.h"

namespace {

using launcher_test::restoreSettings;
using launcher_test::TestApp;
using testing_support::CaseLabel;

// Reads through the application's own count and getter, so a wrong count shows up as missing or
// extra tokens.
std::vector<std::wstring> tokensOf(const TestApp& app) {
  std::vector<std::wstring> tokens;
  for (int i = 0; i < app.GetCommandLineTokenCount(); ++i) {
    tokens.push_back(app.GetCommandLineToken(i).GetString());
  }
  return tokens;
}

TEST(CommandLineTest, Tokens) {
  struct Case {
    const wchar_t* commandLine;
    std::vector<std::wstring> tokens;
  };
  // A quoted token keeps its blanks and loses its quotes. In a"b c" the quote ends the token a and
  // starts a new one, so the result is a and b c.
  const Case cases[] = {
      {L"", {}},
      {L"   ", {}},
      {L"-datacd list.txt", {L"-datacd", L"list.txt"}},
      {L"a  b", {L"a", L"b"}},
      {L"  -open   x  ", {L"-open", L"x"}},
      {L"-datacd \"C:\\my files\\list.txt\"", {L"-datacd", L"C:\\my files\\list.txt"}},
      {L"-datacd \"list.txt\"", {L"-datacd", L"list.txt"}},
      {L"-datacd \"\"", {L"-datacd", L""}},
      {L"\"a b\" \"c d\"", {L"a b", L"c d"}},
      {L"\"a b", {L"a b"}},           // an open quote runs to the end
      {L"x \"y", {L"x", L"y"}},       // a quote without a blank after it: the rest
      {L"a\"b c\"", {L"a", L"b c"}},  // a quote inside a word starts a new token
      {L"a\tb", {L"a\tb"}},           // only blanks separate
  };
  for (const Case& c : cases) {
    TestApp app(restoreSettings(), c.commandLine);
    EXPECT_EQ(tokensOf(app), c.tokens) << "command line: [" << c.commandLine << "]";
    // The index equals the count here, one past the last token. The answer looks just like a real
    // empty token, such as the one from "" at the end of a line; only the count tells them apart.
    EXPECT_EQ(app.GetCommandLineToken(static_cast<int>(c.tokens.size())), CString(L""))
        << "past the end: [" << c.commandLine << "]";
    EXPECT_EQ(app.GetCommandLineToken(-1), CString(L"")) << "index -1: [" << c.commandLine << "]";
  }
}

// Both arguments stay empty unless there are at least two tokens: "-datacd" alone gives no first
// argument, though token 0 holds it. Tokens after the second do not matter.
TEST(CommandLineTest, ArgumentsNeedTwoTokens) {
  struct Case {
    const wchar_t* commandLine;
    const wchar_t* first;
    const wchar_t* second;
  };
  const Case cases[] = {
      {L"", L"", L""},
      {L"-datacd", L"", L""},
      {L"-datacd list.txt", L"-datacd", L"list.txt"},
      {L"-autoplay -selectdrive E: -rip", L"-autoplay", L"-selectdrive"},
  };
  for (const Case& c : cases) {
    TestApp app(restoreSettings(), c.commandLine);
    EXPECT_EQ(app.GetFirstArgument(), CString(c.first)) << "[" << c.commandLine << "]";
    EXPECT_EQ(app.GetSecondArgument(), CString(c.second)) << "[" << c.commandLine << "]";
  }
  TestApp single(restoreSettings(), L"-compact");
  EXPECT_EQ(single.GetCommandLineToken(0), CString(L"-compact")) << "token 0 needs no second token";
}

// A line of the longest length Windows allows, of every kind of piece in
// turn, splits into the tokens of each piece in order; the application
// object answers from the same split.
TEST(CommandLineTest, TheLongestLineSplitsPieceByPiece) {
  struct Piece {
    const char* name;
    const wchar_t* text;
    std::vector<std::wstring> tokens;
  } pieces[] = {
      {"a word", L"word ", {L"word"}},
      {"a quoted text with a blank", L"\"a b\" ", {L"a b"}},
      // Only a quote with no blank after it runs to the end of the line.
      {"a quoted empty text between blanks", L"\"\" ", {}},
      {"a run of blanks", L"x   ", {L"x"}},
      {"a quote inside a word", L"p\"q r\" ", {L"p", L"q r"}},
  };
  std::wstring line;
  struct Expected {
    const char* name;
    std::wstring token;
  };
  std::vector<Expected> expected;
  // Reaches 32000 characters after 1280 rounds of 25, with 6400 tokens expected so far.
  for (int i = 0; line.size() < 32000; ++i) {
    const Piece& piece = pieces[i % 5];
    line += piece.text;
    for (const std::wstring& token : piece.tokens) expected.push_back({piece.name, token});
  }
  // The same two quotes gave no token between blanks. With nothing after them they give an empty
  // one, which makes 6401 tokens and a line of 32002 characters.
  line += L"\"\"";
  expected.push_back({"a quoted empty text at the end", L""});
  // Guards the test itself: longer pieces could push the line past what Windows accepts.
  ASSERT_LE(line.size(), 32767u);
  const CCommandLineTokens tokens(line.c_str());
  ASSERT_EQ(tokens.GetCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < tokens.GetCount(); ++i) {
    CaseLabel label(expected[i].name);
    EXPECT_EQ(std::wstring(tokens.GetAt(i).GetString()), expected[i].token) << "token " << i;
  }
  EXPECT_EQ(tokens.GetAt(tokens.GetCount()), CString(L""));
  EXPECT_EQ(tokens.GetAt(-1), CString(L""));
  TestApp app(restoreSettings(), line.c_str());
  // The application has to agree with the direct split on the count, and its two arguments are the
  // tokens of the first two pieces.
  EXPECT_EQ(app.GetCommandLineTokenCount(), tokens.GetCount());
  EXPECT_EQ(app.GetFirstArgument(), CString(L"word"));
  EXPECT_EQ(app.GetSecondArgument(), CString(L"a b"));
}

}  // namespace
