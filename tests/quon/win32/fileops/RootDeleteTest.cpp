// The deletes of URIs that name no path or the root of a volume. They run
// only in a child (RootDeleteChild.cpp) whose current drive is a letter of
// its own mapped onto a folder of this test: even a delete that took such a
// URI could reach nothing but that folder, whose sentinel must survive.

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/quon/win32/Win32TestChild.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/DirectoryLink.h"
#include "tests/support/Files.h"
#include "tests/support/Processes.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::CaseLabel;
using testing_support::inQuotes;
using testing_support::readBytes;
using testing_support::TestFolder;
using testing_support::writeBytes;

using Deletes = std::vector<std::string>;
const Deletes kEveryDelete = {"file", "folder", "recursive", "shell-file", "shell-folder"};
// The deletes that would walk or hand over a whole volume.
const Deletes kVolumeDeletes = {"recursive", "shell-folder", "shell-file"};

struct Case {
  const char* name;
  std::wstring uri;
  std::wstring path;  // the Windows path the URI converts to
  const Deletes& deletes;
};

TEST(RootDeleteTest, NoDeleteReachesTheRootOfTheCurrentDrive) {
  TestFolder folder;
  const std::wstring root = folder / L"drive";
  ASSERT_TRUE(CreateDirectoryW(root.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW((root + L"\\keep").c_str(), nullptr));
  const std::wstring unique =
      testing_support::uniqueName(L"sentinel") + L"-" + std::to_wstring(GetTickCount64());
  const std::string token(unique.begin(), unique.end());
  ASSERT_TRUE(writeBytes(root + L"\\sentinel", token));
  ASSERT_TRUE(writeBytes(root + L"\\keep\\inner.txt", "keep"));
  testing_support::ScopedDriveLetter letter(root);
  const std::wstring& d = letter.drive();
  ASSERT_FALSE(d.empty()) << "no free drive letter could be mapped";
  ASSERT_EQ(token, readBytes(d + L"\\sentinel")) << "the letter leads elsewhere";

  const Case cases[] = {
      {"three slashes", L"file:///", L"", kEveryDelete},
      {"scheme alone", L"file:", L"", kEveryDelete},
      {"empty authority", L"file://", L"", kEveryDelete},
      {"one slash", L"file:/", L"", kEveryDelete},
      {"four slashes", L"file:////", L"\\", kVolumeDeletes},
      {"escaped backslash", L"file:///%5C", L"\\", kVolumeDeletes},
      {"drive", L"file:///" + d, d, kVolumeDeletes},
      {"drive root", L"file:///" + d + L"/", d + L"\\", kVolumeDeletes},
      {"long-path form", L"file://///%3F/" + d + L"/", L"\\\\?\\" + d + L"\\", kVolumeDeletes},
      {"final blank", L"file:///" + d + L"/%20", d + L"\\ ", kVolumeDeletes},
      {"parent of the root, relative", L"..", L"..", kVolumeDeletes},
      {"parent of a folder behind a backslash", L"keep%5C..", L"keep\\..", kVolumeDeletes},
  };
  std::wstring arguments = d + L" " + unique + L" " + inQuotes(folder / L"answers.txt");
  for (const Case& c : cases) {
    for (const std::string& operation : c.deletes) {
      arguments += L" " + std::wstring(operation.begin(), operation.end()) + L" " + inQuotes(c.uri);
    }
  }
  const testing_support::ChildRun run =
      testing_support::runChild(L"quon_win32_fileops_child.exe", arguments, folder.path(), 60000);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(0u, run.exitCode) << run.errors;

  const std::vector<std::wstring> lines =
      testing_support::splitLines(testing_support::readUtf16(folder / L"answers.txt"));
  std::size_t at = 0;
  for (const Case& c : cases) {
    for (const std::string& operation : c.deletes) {
      CaseLabel label(std::string(c.name) + ", " + operation);
      EXPECT_EQ(c.path + L"|false", at < lines.size() ? lines[at] : L"(no answer)");
      ++at;
    }
  }
  EXPECT_GT(at, 0u);
  EXPECT_EQ(lines.size(), at);
  EXPECT_EQ(token, readBytes(root + L"\\sentinel"));
  EXPECT_EQ("keep", readBytes(root + L"\\keep\\inner.txt"));
}

}  // namespace
