#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/quon/win32/Win32TestChild.h"
#include "tests/support/Files.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::inQuotes;
using testing_support::runChildAs;
using testing_support::TestFolder;

// The order in which the helper program writes its answers.
const char* const kVersionAnswers[] = {
    "isWinNT",
    "isWinVersionAtLeast(6, 0, never, never)",
    "isWinVersionAtLeast(5, never, 4, 0)",
    "isWinNTVersion(5, 1)",
    "isWinNTVersion(never, 0)",
    "isWin2000Or98",
    "isWin2000OrME",
    "isWin2000",
    "isWinXP",
    "isWinVista",
    "isWin7",
    "isWin8",
    "isWinXPExactly",
};

// Each case runs the helper under a version that the Wine prefix reports
// for its program name: "win98" is platform 1 (4.10), so the 9x branches
// run for real.
TEST(WinVersionTest, AnswersUnderEachReportedVersion) {
  struct Case {
    const wchar_t* version;  // empty: the prefix's default, 6.1
    const char* answers;     // in the order of kVersionAnswers
  };
  const Case cases[] = {
      {L"win98", "0010010000000"},   {L"win2k", "1000011100000"}, {L"winxp", "1001011110001"},
      {L"win2003", "1001011110001"}, {L"vista", "1100011111000"}, {L"", "1100011111100"},
      {L"win8", "1100011111110"},
  };
  TestFolder folder;
  int ran = 0;
  for (const Case& c : cases) {
    std::wstring name = std::wstring(L"quon_version_") + (*c.version ? c.version : L"default");
    std::wstring output = folder / (name + L".txt");
    ASSERT_EQ(runChildAs(folder, name, c.version, L"versions " + inQuotes(output)), 0)
        << "version " << testing::PrintToString(std::wstring(c.version));
    std::string answers = testing_support::readBytes(output);
    ASSERT_EQ(answers.size(), std::size(kVersionAnswers));
    for (size_t i = 0; i < answers.size(); ++i) {
      EXPECT_EQ(answers[i], c.answers[i])
          << kVersionAnswers[i] << " under " << testing::PrintToString(std::wstring(c.version));
    }
    ++ran;
  }
  EXPECT_EQ(ran, static_cast<int>(std::size(cases)));
}

}  // namespace
