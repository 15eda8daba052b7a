#include "tests/support/Owners.h"
#include "tests/support/TestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Files.h"

namespace {

using testing_support::currentDirectory;
using testing_support::exists;
using testing_support::nullForInvalid;
using testing_support::OwnedSearch;
using testing_support::programFolder;
using testing_support::removeTree;
using testing_support::ScopedCurrentDirectory;
using testing_support::TestFolder;
using testing_support::writeBytes;

// The attributes |name| is listed with in |folder|, or INVALID_FILE_ATTRIBUTES.
DWORD listedAttributes(const std::wstring& folder, const std::wstring& name) {
  WIN32_FIND_DATAW found;
  const OwnedSearch search(nullForInvalid(FindFirstFileW((folder + name).c_str(), &found)));
  return search ? found.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

// The host made tree\link, a link to target\, before this test (Wine makes
// no links); tree\folder\file.txt sits beside it.
TEST(RemoveTreeTest, RemovesALinkWithoutEnteringIt) {
  const std::wstring links = programFolder() + L"..\\testdata\\host-links\\";
  ASSERT_TRUE(exists(links + L"target\\keep.txt")) << "the host made no link";
  ASSERT_TRUE(listedAttributes(links + L"tree\\", L"link") & FILE_ATTRIBUTE_REPARSE_POINT);
  ASSERT_TRUE(exists(links + L"tree\\link\\keep.txt")) << "the link leads nowhere";

  removeTree(links + L"tree\\");
  EXPECT_TRUE(exists(links + L"target\\keep.txt")) << "went through the link";
  EXPECT_FALSE(exists(links + L"tree\\folder"));
}

TEST(RemoveTreeTest, RemovesFoldersFilesAndReadOnlyFiles) {
  TestFolder folder;
  const std::wstring tree = folder / L"tree\\";
  ASSERT_TRUE(CreateDirectoryW(tree.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW((tree + L"inner").c_str(), nullptr));
  ASSERT_TRUE(writeBytes(tree + L"inner\\a.txt", "a"));
  ASSERT_TRUE(writeBytes(tree + L"b.txt", "b"));
  ASSERT_TRUE(SetFileAttributesW((tree + L"b.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  removeTree(tree);
  EXPECT_FALSE(exists(tree));
  removeTree(tree);  // missing is fine
}

// Returns from inside the object's scope, as a failed assertion does.
std::wstring workingFolderInside(const std::wstring& folder) {
  ScopedCurrentDirectory inside(folder);
  return inside.entered() ? currentDirectory() : std::wstring();
}

TEST(ScopedCurrentDirectoryTest, RestoresTheWorkingFolderOnAnEarlyReturn) {
  TestFolder folder;
  const std::wstring before = currentDirectory();
  ASSERT_NE(before + L"\\", folder.path());
  EXPECT_EQ(workingFolderInside(folder.path()) + L"\\", folder.path());
  EXPECT_EQ(currentDirectory(), before);
}

TEST(ScopedCurrentDirectoryTest, AFolderThatIsNotThereChangesNothing) {
  TestFolder folder;
  const std::wstring before = currentDirectory();
  {
    ScopedCurrentDirectory inside(folder / L"missing");
    EXPECT_FALSE(inside.entered());
    EXPECT_EQ(currentDirectory(), before);
  }
  EXPECT_EQ(currentDirectory(), before);
}

}  // namespace
