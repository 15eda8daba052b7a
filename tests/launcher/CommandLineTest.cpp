#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/TestApp.h"

namespace {

using launcher_test::RestoreSettings;
using launcher_test::TestApp;

std::vector<std::wstring> TokensOf(const TestApp& app) {
  std::vector<std::wstring> tokens;
  for (int i = 0; i < app.GetCommandLineTokenCount(); ++i) {
    tokens.push_back(app.GetCommandLineToken(i).GetString());
  }
  return tokens;
}

TEST(CommandLine, Tokens) {
  struct Case {
    const wchar_t* commandLine;
    std::vector<std::wstring> tokens;
  };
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
    TestApp app(RestoreSettings(), c.commandLine);
    EXPECT_EQ(TokensOf(app), c.tokens) << "command line: [" << c.commandLine << "]";
    EXPECT_EQ(app.GetCommandLineToken(static_cast<int>(c.tokens.size())), CString(L""))
        << "past the end: [" << c.commandLine << "]";
    EXPECT_EQ(app.GetCommandLineToken(-1), CString(L"")) << "index -1: [" << c.commandLine << "]";
  }
}

TEST(CommandLine, ArgumentsNeedTwoTokens) {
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
    TestApp app(RestoreSettings(), c.commandLine);
    EXPECT_EQ(app.GetFirstArgument(), CString(c.first)) << "[" << c.commandLine << "]";
    EXPECT_EQ(app.GetSecondArgument(), CString(c.second)) << "[" << c.commandLine << "]";
  }
  TestApp single(RestoreSettings(), L"-compact");
  EXPECT_EQ(single.GetCommandLineToken(0), CString(L"-compact")) << "token 0 needs no second token";
}

}  // namespace
