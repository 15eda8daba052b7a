#include "framework/CFile.h"

#include <gtest/gtest.h>

#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::nullForInvalid;
using testing_support::OwnedHandle;
using testing_support::TestFolder;
using testing_support::writeBytes;

TEST(CFileTest, ReadsTheWholeFileAndNoMore) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"f.bin", "0123456789"));
  CFile file;
  ASSERT_TRUE(file.Open((folder / L"f.bin").c_str()));
  ULONGLONG length = 0;
  ASSERT_TRUE(file.GetLength(&length));
  EXPECT_EQ(length, 10u);
  char buffer[32] = {};
  EXPECT_EQ(file.Read(buffer, 4), 4u);
  EXPECT_EQ(file.Read(buffer + 4, 20), 6u) << "stops at the end";
  EXPECT_STREQ(buffer, "0123456789");
}

TEST(CFileTest, IsSharedWithNobodyWhileOpen) {
  TestFolder folder;
  const std::wstring path = folder / L"f.bin";
  ASSERT_TRUE(writeBytes(path, "x"));
  {
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    const OwnedHandle other(
        nullForInvalid(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr)));
    EXPECT_EQ(other, nullptr) << "a second reader got in";
  }
  const OwnedHandle after(nullForInvalid(
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)));
  EXPECT_NE(after, nullptr) << "not closed with the object";
}

TEST(CFileTest, OpenFails) {
  TestFolder folder;
  struct Case {
    const char* name;
    std::wstring path;
  };
  const Case cases[] = {
      {"missing file", folder / L"missing.bin"},
      {"a folder", folder.path()},
  };
  for (const Case& c : cases) {
    CFile file;
    EXPECT_FALSE(file.Open(c.path.c_str())) << "case: " << c.name;
    ULONGLONG length = 0;
    EXPECT_FALSE(file.GetLength(&length)) << "case: " << c.name;
  }
}

}  // namespace
