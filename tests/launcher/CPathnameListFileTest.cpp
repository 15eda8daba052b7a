/*
 * Loads small UTF-16 files into a list of paths and checks how the text is split, which files are
 * refused, and what index GetAt accepts. Each test writes its files into a TestFolder. Tests of
 * refused files first load a good list into the same object and then compare its contents, because
 * a failed Load must leave the earlier paths in place.
 */
#include "launcher/CPathnameListFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CInvalidArgException.h"
#include "tests/support/CStringPrinter.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::makeSparseFile;
using testing_support::nullForInvalid;
using testing_support::OwnedHandle;
using testing_support::TestFolder;
using testing_support::utf16Bytes;
using testing_support::writeBytes;

std::vector<std::wstring> pathsOf(const CPathnameListFile& list) {
  std::vector<std::wstring> paths;
  for (int i = 0; i < list.GetCount(); ++i) paths.push_back(list.GetAt(i).GetString());
  return paths;
}

TEST(CPathnameListFileTest, Forms) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::wstring> paths;
  };
  // The first unit is dropped whether or not it is a byte order mark, so "C:\a" without a mark
  // becomes ":\a". Lines lose blanks and tabs at both ends, and empty ones are skipped. Literals
  // are split after \xFEFF where a C follows, since the compiler would read that C as one more hex
  // digit. The text with a zero unit is given an explicit length, because a string built from the
  // pointer alone would end at the zero.
  const Case cases[] = {
      {"little-endian mark",
       utf16Bytes(L"\xFEFF"
                  L"C:\\a\nC:\\b"),
       {L"C:\\a", L"C:\\b"}},
      {"big-endian mark",
       utf16Bytes(L"\xFEFF"
                  L"C:\\a\nC:\\b",
                  true),
       {L"C:\\a", L"C:\\b"}},
      {"no mark loses the first unit", utf16Bytes(L"C:\\a\nC:\\b"), {L":\\a", L"C:\\b"}},
      {"CR LF, blank lines and lines of blanks",
       utf16Bytes(L"\xFEFF\r\n  C:\\a  \r\n\r\n   \r\n\tC:\\b\r\n\n"),
       {L"C:\\a", L"C:\\b"}},
      {"blanks inside a path stay",
       utf16Bytes(L"\xFEFF"
                  L"C:\\my files\\a b"),
       {L"C:\\my files\\a b"}},
      {"a zero unit ends the text",
       utf16Bytes(std::wstring(L"\xFEFF"
                               L"C:\\a\n\0C:\\b",
                               10)),
       {L"C:\\a"}},
      {"odd length: the last byte is dropped",
       utf16Bytes(L"\xFEFF"
                  L"C:\\a") +
           "x",
       {L"C:\\a"}},
      {"empty file", "", {}},
      {"mark only", utf16Bytes(L"\xFEFF"), {}},
      {"one byte", "x", {}},
  };
  TestFolder folder;
  for (const Case& c : cases) {
    const std::wstring path = folder / L"list.txt";
    ASSERT_TRUE(writeBytes(path, c.bytes)) << "case: " << c.name;
    CPathnameListFile list;
    // Files without any path, even an empty one, still count as loaded; only the list is empty.
    ASSERT_TRUE(list.Load(path.c_str())) << "case: " << c.name;
    EXPECT_EQ(pathsOf(list), c.paths) << "case: " << c.name;
  }
}

// A list that loads, for the failing loads after it to leave as it was.
std::vector<std::wstring> goodPaths() { return {L"C:\\good", L"D:\\also good"}; }

// Uses EXPECT_TRUE because the fatal ASSERT macros return without a value and so cannot stand in a
// function that returns one.
std::wstring writeGoodList(const TestFolder& folder) {
  const std::wstring path = folder / L"good.txt";
  EXPECT_TRUE(writeBytes(path, utf16Bytes(L"\xFEFF"
                                          L"C:\\good\r\nD:\\also good\r\n")));
  return path;
}

TEST(CPathnameListFileTest, FilesThatCannotBeReadFailToLoad) {
  TestFolder folder;
  const std::wstring good = writeGoodList(folder);
  const std::wstring held = folder / L"held.txt";
  ASSERT_TRUE(writeBytes(held, utf16Bytes(L"\xFEFF"
                                          L"C:\\a")));
  // This handle lets others read, so a reader that shares reading too could open the file
  // alongside it. The refusal therefore comes from the way Load opens the file. The handle has to
  // stay open until the loop ends.
  const OwnedHandle holder(nullForInvalid(CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                      nullptr, OPEN_EXISTING, 0, nullptr)));
  ASSERT_NE(holder, nullptr);

  struct Case {
    const char* name;
    std::wstring path;
  };
  const Case cases[] = {
      {"missing", folder / L"missing.txt"},
      {"a folder", folder.path()},
      {"open elsewhere: the list file is not shared", held},
  };
  for (const Case& c : cases) {
    CPathnameListFile list;
    // Fills the list first, so that a failed load which cleared or half replaced it would be
    // noticed.
    ASSERT_TRUE(list.Load(good.c_str())) << "case: " << c.name;
    EXPECT_FALSE(list.Load(c.path.c_str())) << "case: " << c.name;
    EXPECT_EQ(pathsOf(list), goodPaths()) << "case: " << c.name << ": not left as it was";
  }
}

TEST(CPathnameListFileTest, FilesTooLargeToHoldFailToLoad) {
  struct Case {
    const char* name;
    LONGLONG length;
  };
  // 0xFFFFFFFE plus a terminator of two bytes is 0x100000000, which is 0 in 32 bits. 0x140000000
  // has 0x40000000 as its low half, so code that ignored the high half would take it for 1 GB.
  // 0xF0000000 is beyond the largest object a 32-bit program can have. 0x79000000 is below that
  // limit, but no free block of that size is to be had.
  const Case cases[] = {
      {"length plus the terminator wraps 32 bits", 0xFFFFFFFELL},
      {"more than 4 GB", 0x140000000LL},
      {"larger than any object", 0xF0000000LL},
      {"no room for it in a 32-bit process", 0x79000000LL},
  };
  TestFolder folder;
  const std::wstring good = writeGoodList(folder);
  for (const Case& c : cases) {
    const std::wstring path = folder / L"huge.txt";
    // A sparse file has the length without the disk space, which makes such sizes practical in a
    // test.
    ASSERT_TRUE(makeSparseFile(path, c.length)) << "case: " << c.name;
    CPathnameListFile list;
    ASSERT_TRUE(list.Load(good.c_str())) << "case: " << c.name;
    EXPECT_FALSE(list.Load(path.c_str())) << "case: " << c.name;
    EXPECT_EQ(pathsOf(list), goodPaths()) << "case: " << c.name << ": not left as it was";
    // Removed at once, so the next case creates the file anew under the same name.
    DeleteFileW(path.c_str());
  }
}

// Valid indexes run from 0 to count - 1. With one path loaded, 1 and -1 are the nearest values
// outside.
TEST(CPathnameListFileTest, GetAtOutsideTheListThrows) {
  TestFolder folder;
  const std::wstring path = folder / L"list.txt";
  ASSERT_TRUE(writeBytes(path, utf16Bytes(L"\xFEFF"
                                          L"C:\\a")));
  CPathnameListFile list;
  ASSERT_TRUE(list.Load(path.c_str()));
  EXPECT_EQ(list.GetAt(0), CString(L"C:\\a"));
  EXPECT_THROW(list.GetAt(1), CInvalidArgException) << "index == count";
  EXPECT_THROW(list.GetAt(-1), CInvalidArgException) << "index -1";
}

}  // namespace
