// Which paths name the root of a volume. Nothing here touches a file: the
// answers are read from the text and from GetFullPathNameW alone.

#include <gtest/gtest.h>

#include <string>

#include "quon/win32/system/internal/VolumeRoot.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/TestFolder.h"

namespace {

using quon::win32::internal::isVolumeRoot;
using quon::win32::internal::isVolumeRootForm;
using testing_support::CaseLabel;

struct Case {
  const char* name;
  const wchar_t* path;
  bool root;
};

TEST(VolumeRootTest, FormsOfARoot) {
  const Case cases[] = {
      {"empty", L"", true},
      {"current drive", L"\\", true},
      {"current drive, slash", L"/", true},
      {"drive", L"C:", true},
      {"drive root", L"C:\\", true},
      {"drive root, slash", L"c:/", true},
      {"drive root, two separators", L"C:\\\\", true},
      {"share", L"\\\\server\\share", true},
      {"share root", L"\\\\server\\share\\", true},
      {"share root, slashes", L"//server/share/", true},
      {"server", L"\\\\server\\", true},
      {"long drive root", L"\\\\?\\C:\\", true},
      {"long drive", L"\\\\?\\C:", true},
      {"long share root", L"\\\\?\\UNC\\server\\share\\", true},
      {"long share, lower case", L"\\\\?\\unc\\server\\share", true},
      {"volume", L"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\", true},
      {"device drive root", L"\\\\.\\C:\\", true},
      {"long prefix alone", L"\\\\?\\", true},
      {"folder", L"C:\\a", false},
      {"folder with final separator", L"C:\\a\\", false},
      {"drive-relative", L"C:a", false},
      {"relative", L"a", false},
      {"relative folder", L"a\\", false},
      {"dot", L".", false},
      {"folder of the current drive", L"\\a", false},
      {"folder on a share", L"\\\\server\\share\\a", false},
      {"long folder", L"\\\\?\\C:\\a", false},
      {"long folder on a share", L"\\\\?\\UNC\\server\\share\\a", false},
      {"folder of a volume", L"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\a", false},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_EQ(c.root, isVolumeRootForm(c.path));
    EXPECT_EQ(c.root, isVolumeRoot(c.path));
    ++ran;
  }
  EXPECT_EQ(ran, 29);
}

TEST(VolumeRootTest, PathsThatResolveToARoot) {
  testing_support::TestFolder folder;
  testing_support::ScopedCurrentDirectory current(folder.path());
  ASSERT_TRUE(current.entered());
  // Enough ".." to climb from the test folder to its drive's root.
  std::wstring up;
  for (wchar_t c : folder.path()) {
    if (c == L'\\') up += L"..\\";
  }
  const Case cases[] = {
      {"parent segment", L"C:\\a\\..", true},
      {"dot segment", L"C:\\.", true},
      {"final blank", L"C:\\ ", true},
      {"parent segment, then a folder", L"C:\\a\\..\\b", false},
      {"relative dot in a test folder", L".", false},
      {"relative folder and parent", L"sub\\..", false},
      {"parents up to the root", up.c_str(), true},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_FALSE(isVolumeRootForm(c.path));
    EXPECT_EQ(c.root, isVolumeRoot(c.path));
    ++ran;
  }
  EXPECT_EQ(ran, 7);
}

}  // namespace
