/*
 * Checks the version strings, version number, size and times reported for a file. Three fixture
 * libraries beside the test program cover a full version resource, one without a translation table
 * and none at all, and the size and time are compared with what Windows reports for the same path.
 * Separate tests cover the order of the four version numbers and a file that does not exist.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "quon/core/P.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/info/CFileVersion.h"
#include "quon/win32/info/IFileInformation.h"
#include "quon/win32/info/IVersion.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/time/FileTime.h"
#include "quon/win32/time/IFileTimes.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using quon::IFileInformation;
using quon::IURI;
using quon::P;
using quon::String;
using testing_support::CaseLabel;
using testing_support::programFolder;
using testing_support::uriOfPath;
using testing_support::wide;

TEST(FileInformationTest, VersionStringsSizeAndTimes) {
  // Without a translation table the strings are empty but the version number is still found;
  // without a version resource both are missing.
  struct Case {
    const char* name;
    const wchar_t* file;
    const wchar_t* version;  // null: no version
    const wchar_t* strings[8];
  } cases[] = {
      {"version 2.1.0.45, no trademark",
       L"versioned.dll",
       L"2.1.0.45",
       {L"Fixture Makers", L"Copyright none", L"", L"versioned.dll", L"Fixture Product", L"2.1",
        L"A versioned fixture", L"versioned"}},
      {"no translation table",
       L"untranslated.dll",
       L"1.2.3.4",
       {L"", L"", L"", L"", L"", L"", L"", L""}},
      {"no version resource",
       L"unversioned.dll",
       nullptr,
       {L"", L"", L"", L"", L"", L"", L"", L""}},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const std::wstring path = programFolder() + c.file;
    const P<IFileInformation> info =
        quon::getSystem()->createFileInformation(uriOfPath(path).get());
    // The order must match the strings in the table above, as the two arrays are compared by
    // index.
    const String strings[8] = {info->getCompanyName(),     info->getLegalCopyright(),
                               info->getLegalTrademarks(), info->getOriginalFilename(),
                               info->getProductName(),     info->getProductVersion(),
                               info->getFileDescription(), info->getInternalName()};
    for (int i = 0; i < 8; ++i) {
      // A string that is missing must be empty, not null, which the text comparison alone might
      // not tell apart.
      EXPECT_FALSE(strings[i]->isNull()) << i;
      EXPECT_EQ(c.strings[i], wide(strings[i])) << i;
    }
    const P<quon::IVersion> version = info->getFileVersion();
    if (c.version == nullptr) {
      EXPECT_FALSE(version);
    } else {
      // Ends the test on a null version, since the next lines use it.
      ASSERT_TRUE(version);
      EXPECT_EQ(c.version, wide(version->toString()));
      EXPECT_EQ(5, version->getKind());
      EXPECT_EQ(0, version->getPatch());
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    // The cast comes before the shift, because shifting a 32-bit DWORD by 32 is undefined. A high
    // part of 1 and a low part of 5 give 4294967301.
    EXPECT_EQ((static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
              info->getSize());
    EXPECT_EQ(quon::win32::fileTimeToMillis(quon::win32::fileTimeValue(data.ftLastWriteTime)),
              info->getFileTimes()->getLastWriteTime());
    ++ran;
  }
  // Shows that the whole table ran; a new case means raising this number.
  EXPECT_EQ(3, ran);
}

TEST(FileInformationTest, BuildIsTheFourthNumberAndReleaseTheThird) {
  VS_FIXEDFILEINFO fixed = {};
  // MAKELONG takes the low word first, so this is 0x00020001: major 2 in the high word, minor 1 in
  // the low one.
  fixed.dwFileVersionMS = MAKELONG(1, 2);   // 2.1
  // Gives 0x0000002D: release 0 in the high word, build 45 in the low one.
  fixed.dwFileVersionLS = MAKELONG(45, 0);  // .0.45
  const P<quon::IVersion> version = P<quon::IVersion>::adopt(new quon::win32::CFileVersion(&fixed));
  EXPECT_EQ(2, version->getMajor());
  EXPECT_EQ(1, version->getMinor());
  EXPECT_EQ(0, version->getRelease());
  EXPECT_EQ(45, version->getBuild());
  EXPECT_EQ(L"2.1.0.45", wide(version->toString()));
}

TEST(FileInformationTest, AMissingFileRaisesForItsSize) {
  testing_support::TestFolder folder;
  // No getter is called, so creating the information must itself raise the error.
  EXPECT_THROW(quon::getSystem()->createFileInformation(uriOfPath(folder / L"missing.dll").get()),
               quon::CFileNotFoundError);
}

}  // namespace
