#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/quon/win32/Win32TestChild.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Registry.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::CaseLabel;
using testing_support::inQuotes;
using testing_support::TestFolder;

const wchar_t kHelper[] = L"quon_win32_system_child.exe";

// The helper's answer lines, or none when it failed.
std::vector<std::wstring> runHelper(const TestFolder& folder, const std::wstring& name,
                                    const std::wstring& version, const std::wstring& mode,
                                    const std::wstring& more = std::wstring()) {
  const std::wstring file = folder / (name + L".txt");
  const int code = testing_support::runChildAs(folder, name, version,
                                               mode + L" " + inQuotes(file) + more, kHelper);
  EXPECT_EQ(code, 0) << name;
  return testing_support::splitLines(testing_support::readUtf16(file));
}

TEST(SystemChildTest, NamesUsersAndPredicatesPerReportedVersion) {
  struct Case {
    const wchar_t* version;
    const wchar_t* name;
    bool domainUser;
    const wchar_t* predicates;  // NT, 2000Or98, 2000OrME, 2000, XPExactly, XP, Vista, 7, 8
  };
  const Case cases[] = {
      {L"win98", L"unsupported Windows verison. (Windows is older than W2000)", false,
       L"010000000"},
      {L"win2k", L"Microsoft Windows 2000 Professional Service Pack 4 (build 2195)", true,
       L"111100000"},
      {L"winxp", L"Microsoft Windows XP Professional Service Pack 3 (build 2600)", true,
       L"111111000"},
      {L"vista", L"Microsoft Windows Vista  Service Pack 2 (build 6002), 32-bit", true,
       L"111101100"},
      {L"", L"Microsoft Windows 7  Service Pack 1 (build 7601), 32-bit", true, L"111101110"},
      {L"win8", L"Microsoft Windows 8  (build 9200), 32-bit", true, L"111101111"},
  };
  TestFolder folder;
  int ran = 0;
  for (const Case& test : cases) {
    const std::wstring version = test.version;
    CaseLabel label(version.empty() ? "default" : std::string(version.begin(), version.end()));
    const std::vector<std::wstring> lines = runHelper(
        folder, L"report-" + (version.empty() ? L"default" : version), version, L"report");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], test.name);
    EXPECT_EQ(lines[1].find(L'\\') != std::wstring::npos, test.domainUser) << lines[1];
    EXPECT_FALSE(lines[1].empty());
    EXPECT_EQ(lines[2], test.predicates);
    ++ran;
  }
  EXPECT_EQ(ran, 6);
}

TEST(SystemChildTest, CurrentFolderLongerThanTheFirstBuffer) {
  TestFolder folder;
  // Folders of up to 100 characters, down to a path of 540.
  std::wstring path = folder.path();
  // Drops the trailing backslash, since each step below adds its own in front of the new folder.
  path.pop_back();
  while (path.size() < 540) {
    // What is left for the name after its backslash. At size 438 the room is 101: a name of 100
    // would end at 539 with room for a backslash only, while 90 ends at 529 and leaves 10 for the
    // last folder.
    const std::size_t room = 540 - path.size() - 1;
    ASSERT_GT(room, 0u);
    // 90 when 100 would leave a single character, too few for a folder.
    const std::size_t length = room == 101 ? 90 : (room > 100 ? 100 : room);
    path += L"\\" + std::wstring(length, L'd');
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr)) << path.size();
  }
  ASSERT_EQ(path.size(), 540u);
  const std::vector<std::wstring> lines =
      runHelper(folder, L"current", L"", L"current-folder", L" " + inQuotes(path));
  ASSERT_EQ(lines.size(), 1u);
  // The URI of a folder ends in a slash, which the path passed to the helper lacks.
  std::wstring expected = L"file:///" + path + L"/";
  for (wchar_t& unit : expected) {
    if (unit == L'\\') unit = L'/';
  }
  EXPECT_EQ(lines[0], expected);
}

TEST(SystemChildTest, FirstFixedDriveOnlyWhereNotNT) {
  TestFolder folder;
  const std::wstring key = L"Software\\quon-tests\\SystemChildTest-Fallbacks";
  testing_support::ScopedRegistryKey values(HKEY_CURRENT_USER, key);
  ASSERT_TRUE(values.setString(L"Local AppData", L""));
  struct Case {
    const wchar_t* version;
    const wchar_t* expected;
  };
  const Case cases[] = {{L"win98", L"file:///C:/\nfile:///C:/"}, {L"", L"(null)\n(null)"}};
  for (const Case& test : cases) {
    const std::vector<std::wstring> lines =
        runHelper(folder, std::wstring(L"fallbacks-") + (*test.version ? test.version : L"default"),
                  test.version, L"fallbacks", L" " + inQuotes(key));
    ASSERT_EQ(lines.size(), 2u) << test.version;
    EXPECT_EQ(lines[0] + L"\n" + lines[1], test.expected) << test.version;
  }
}

TEST(SystemChildTest, ThreadThatRaisedFirstDoesNotTakeTheLoop) {
  TestFolder folder;
  EXPECT_EQ(testing_support::runChildAs(folder, L"thread-error", L"", L"thread-error", kHelper), 0);
}

TEST(SystemChildTest, ThreadThatConvertedFirstDoesNotTakeTheLoop) {
  TestFolder folder;
  EXPECT_EQ(testing_support::runChildAs(folder, L"thread-conversions", L"", L"thread-conversions",
                                        kHelper),
            0);
}

}  // namespace
