#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/time/CFileTimes.h"
#include "quon/win32/time/FileTime.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/TestFolder.h"

namespace {

using quon::IURI;
using quon::P;
using quon::String;
using quon::win32::CFileTimes;
using testing_support::nullForInvalid;
using testing_support::OwnedHandle;
using testing_support::TestFolder;

// Goes through microseconds, as microsToFileTime takes those; whole milliseconds therefore survive
// the round trip exactly.
FILETIME fileTimeOfMillis(std::int64_t millis) {
  return quon::win32::fileTimeOf(quon::win32::microsToFileTime(millis * 1000));
}

P<CFileTimes> timesOf(const std::wstring& path) {
  P<IURI> uri = quon::getPathes()->pathToURI(String::copyWide(path.c_str()));
  return P<CFileTimes>::adopt(new CFileTimes(uri.get()));
}

TEST(FileTimesTest, AreTheTimesTheFileWasGiven) {
  TestFolder folder;
  const std::wstring path = folder / L"dated.txt";
  ASSERT_TRUE(testing_support::writeBytes(path, "x"));
  const std::int64_t creation = 3155673600000;    // 2000-01-01 00:00 UTC
  const std::int64_t lastAccess = 3287001600123;  // 2004-02-29 00:00:00.123
  const std::int64_t lastWrite = 3834086400456;   // 2021-07-01 00:00:00.456
  {
    const OwnedHandle file(nullForInvalid(
        CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr)));
    ASSERT_NE(file, nullptr);
    const FILETIME times[] = {fileTimeOfMillis(creation), fileTimeOfMillis(lastAccess),
                              fileTimeOfMillis(lastWrite)};
    EXPECT_TRUE(SetFileTime(file.get(), &times[0], &times[1], &times[2]));
  }
  P<CFileTimes> times = timesOf(path);
  EXPECT_EQ(times->getLastAccessTime(), lastAccess);
  EXPECT_EQ(times->getLastWriteTime(), lastWrite);
  // The host file system may keep no creation time of its own; whatever
  // the system reports is what the object holds.
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(times->getCreationTime(),
            quon::win32::fileTimeToMillis(quon::win32::fileTimeValue(data.ftCreationTime)));
}

TEST(FileTimesTest, AreZeroForAFileThatCannotBeRead) {
  TestFolder folder;
  P<CFileTimes> times = timesOf(folder / L"missing.txt");
  EXPECT_EQ(times->getCreationTime(), 0);
  EXPECT_EQ(times->getLastAccessTime(), 0);
  EXPECT_EQ(times->getLastWriteTime(), 0);
  P<CFileTimes> relative = timesOf(std::wstring(240, L'r'));  // no Windows path at all
  EXPECT_EQ(relative->getLastWriteTime(), 0);
}

}  // namespace
