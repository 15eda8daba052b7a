#include "framework/CFile.h"

#include <gtest/gtest.h>

#include "tests/support/Files.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::TestFolder;
using testing_support::WriteBytes;

TEST(CFileTest, ReadsTheWholeFileAndNoMore) {
  TestFolder folder;
  ASSERT_TRUE(WriteBytes(folder / L"f.bin", "0123456789"));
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
  ASSERT_TRUE(WriteBytes(path, "x"));
  {
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    HANDLE other = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(other, INVALID_HANDLE_VALUE) << "a second reader got in";
    if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
  }
  HANDLE after = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(after, INVALID_HANDLE_VALUE) << "not closed with the object";
  if (after != INVALID_HANDLE_VALUE) CloseHandle(after);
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
