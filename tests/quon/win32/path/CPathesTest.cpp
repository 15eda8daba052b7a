#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "quon/core/P.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CURIFormatError.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/path/Pathes.h"
#include "tests/quon/win32/Win32TestChild.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using quon::CError;
using quon::CURI;
using quon::getPathes;
using quon::IURI;
using quon::P;
using quon::String;
using quon::UriPathFallback;
using testing_support::CaseLabel;
using testing_support::orNull;
using testing_support::TestFolder;
using testing_support::uriOf;
using testing_support::wide;

std::wstring pathOf(const std::wstring& uri) {
  return wide(getPathes()->uriToPath(uriOf(uri).get(), UriPathFallback::kEmptyString));
}

// The message of the long-path error for |path|.
std::wstring longPathError(const std::wstring& path) {
  return L"Error: Windows path is longer than MAX_PATH and the limit cannot be circumvented "
         L"(path='" +
         path + L"').";
}

TEST(PathesTest, FileURIsBecomeWindowsPaths) {
  struct Case {
    const wchar_t* uri;
    const wchar_t* path;
  };
  const Case cases[] = {
      {L"file:///C:/a/b.txt", L"C:\\a\\b.txt"},
      {L"file://server/share/x", L"\\\\server\\share\\x"},
      {L"a/b", L"a\\b"},
      {L"file:///C:/a%20b/%C3%A9", L"C:\\a b\\\u00e9"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathOf(c.uri), c.path) << testing::PrintToString(std::wstring(c.uri));
  }
}

TEST(PathesTest, LongPathsTakeTheirLongForms) {
  const std::wstring drive239 = L"C:\\" + std::wstring(236, L'd');
  const std::wstring drive240 = drive239 + L"e";
  const std::wstring unc240 = L"\\\\server\\" + std::wstring(231, L'u');
  struct Case {
    const char* name;
    std::wstring uri;
    std::wstring path;
  };
  const Case cases[] = {
      {"drive, 239", L"file:///C:/" + std::wstring(236, L'd'), drive239},
      {"drive, 240", L"file:///C:/" + std::wstring(236, L'd') + L"e", L"\\\\?\\" + drive240},
      {"UNC, 240", L"file://server/" + std::wstring(231, L'u'), L"\\\\?\\UNC\\" + unc240.substr(2)},
  };
  ASSERT_EQ(drive240.size(), 240u);
  ASSERT_EQ(unc240.size(), 240u);
  for (const Case& c : cases) EXPECT_EQ(pathOf(c.uri), c.path) << c.name;

  const std::wstring relative240(240, L'r');
  try {
    pathOf(relative240);
    ADD_FAILURE() << "a relative long path was taken";
  } catch (const CError& error) {
    EXPECT_EQ(wide(error.getDescription()), longPathError(relative240));
  }
}

// On 9x no long form exists: the helper program, reported as Windows 98,
// writes what converting a 240-character drive path gave.
TEST(PathesTest, LongDrivePathsRaiseOnWindows98) {
  TestFolder folder;
  std::wstring output = folder / L"long-path.txt";
  ASSERT_EQ(testing_support::runChildAs(folder, L"quon_pathes_win98", L"win98",
                                        L"long-path " + testing_support::inQuotes(output)),
            0);
  const std::wstring drive240 = L"C:\\" + std::wstring(237, L'd');
  EXPECT_EQ(testing_support::readUtf16(output), longPathError(drive240));
}

TEST(PathesTest, OtherSchemesGiveTheirTextOrNothing) {
  P<IURI> http = uriOf(L"http://host/a%20b?q");
  EXPECT_EQ(wide(getPathes()->uriToPath(http.get(), UriPathFallback::kEmptyString)), L"");
  EXPECT_EQ(wide(getPathes()->uriToPath(http.get(), UriPathFallback::kUriText)),
            L"http://host/a%20b?q");
}

TEST(PathesTest, ADecodedNulIsNoPath) {
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"a.txt", "a"));
  P<IURI> uri = getPathes()->pathToURI(String::copyWide((folder / L"a.txt").c_str()));
  P<IURI> withNul = uriOf(wide(uri->toString()) + L"%00.exe");
  EXPECT_THROW(getPathes()->uriToPath(withNul.get(), UriPathFallback::kEmptyString),
               quon::CURIFormatError);
  EXPECT_TRUE(getPathes()->exists(uri.get()));
  EXPECT_FALSE(getPathes()->exists(withNul.get())) << "it would open a.txt";
}

TEST(PathesTest, PathsBecomeURIs) {
  struct Case {
    const wchar_t* path;
    const wchar_t* text;  // the URI's text
    bool hasHost;
    bool hasPath;
  };
  const Case cases[] = {
      {L"\\\\?\\UNC\\server\\share\\x", L"file://server/share/x", true, true},
      {L"\\\\server\\share\\x", L"file://server/share/x", true, true},
      {L"\\\\server", L"file://server", true, false},
      {L"C:\\x", L"file:///C:/x", true, true},
      {L"\\\\?\\C:\\x", L"file:///C:/x", true, true},
      {L"a\\b", L"a/b", false, true},
  };
  for (const Case& c : cases) {
    P<IURI> uri = getPathes()->pathToURI(String::copyWide(c.path));
    const std::string name = testing::PrintToString(std::wstring(c.path));
    EXPECT_EQ(wide(uri->toString()), c.text) << name;
    EXPECT_EQ(uri->hasHost(), c.hasHost) << name;
    EXPECT_EQ(uri->hasPath(), c.hasPath) << name;
  }
  P<IURI> unc = getPathes()->pathToURI(String(L"\\\\?\\UNC\\server\\share\\x"));
  EXPECT_EQ(wide(unc->getHost()), L"server");
  EXPECT_EQ(wide(unc->getPath()), L"/share/x");
  P<IURI> drive = getPathes()->pathToURI(String(L"C:\\x"));
  EXPECT_EQ(wide(drive->getHost()), L"") << "empty, not null";
  EXPECT_FALSE(getPathes()->pathToURI(String(L"a\\b"))->hasScheme());
}

// The URI of a path is the one the URI class builds from its components,
// in every field and in the encoding of its paths, also where the path
// holds a surrogate.
TEST(PathesTest, PathsBecomeTheURIsOfTheirComponents) {
  struct Case {
    const char* name;
    const wchar_t* path;
    const wchar_t* scheme;
    const wchar_t* uriPath;
    const wchar_t* host;
  };
  const Case cases[] = {
      {"drive path to escape", L"C:\\a b\\100%\\#1;x.txt", L"file", L"/C:/a b/100%/#1;x.txt", L""},
      {"UNC path to escape", L"\\\\server\\share\\a b", L"file", L"/share/a b", L"server"},
      {"relative path with dot segments", L"..\\a\\.\\b c", nullptr, L"../a/./b c", nullptr},
      {"unpaired surrogate", L"C:\\a\xD800 b", L"file", L"/C:/a\xD800 b", L""},
      {"surrogate pair", L"C:\\\U0001F600 b", L"file", L"/C:/\U0001F600 b", L""},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    const P<IURI> uri = getPathes()->pathToURI(String::copyWide(c.path));
    const P<CURI> expected = CURI::create(orNull(c.scheme), String(c.uriPath), orNull(c.host),
                                          String(), String(), String(), String());
    EXPECT_EQ(wide(uri->toString()), wide(expected->toString()));
    EXPECT_EQ(testing_support::fieldsOf(*uri), testing_support::fieldsOf(*expected));
    EXPECT_EQ(uri->getPath()->getEncodingId(), expected->getPath()->getEncodingId());
    EXPECT_EQ(uri->getRawPath()->getEncodingId(), expected->getRawPath()->getEncodingId());
  }
  EXPECT_GT(ran, 0);
}

TEST(PathesTest, PathsSurviveTheRoundTrip) {
  const wchar_t* const paths[] = {
      L"C:\\dir with blank\\a#b%c\\\u00e9t\u00e9.txt",
      L"\\\\server\\share\\100%\\#1",
      L"rel\\a b#%\u00df",
  };
  for (const wchar_t* path : paths) {
    P<IURI> uri = getPathes()->pathToURI(String::copyWide(path));
    EXPECT_EQ(wide(getPathes()->uriToPath(uri.get(), UriPathFallback::kEmptyString)), path)
        << "through " << testing::PrintToString(wide(uri->toString()));
  }
}

TEST(PathesTest, ExistsOnlyForFilesThatOpen) {
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"file.txt", "x"));
  ASSERT_TRUE(CreateDirectoryW((folder / L"folder").c_str(), nullptr));
  struct Case {
    const char* name;
    P<IURI> uri;
    bool exists;
  };
  const Case cases[] = {
      {"file", getPathes()->pathToURI(String::copyWide((folder / L"file.txt").c_str())), true},
      {"folder", getPathes()->pathToURI(String::copyWide((folder / L"folder").c_str())), false},
      {"missing", getPathes()->pathToURI(String::copyWide((folder / L"none.txt").c_str())), false},
      {"http", uriOf(L"http://localhost/"), false},
      {"relative and long", uriOf(std::wstring(240, L'r')), false},
  };
  for (const Case& c : cases) EXPECT_EQ(getPathes()->exists(c.uri.get()), c.exists) << c.name;
}

TEST(PathesTest, CheckFileNameAppendsEveryForbiddenCharacter) {
  String forbidden(L"x");
  EXPECT_FALSE(getPathes()->checkFileName(String(L"a:b?c:d"), forbidden));
  EXPECT_EQ(wide(forbidden), L"x, :, ?, :");
  String none = String::empty();
  EXPECT_FALSE(getPathes()->checkFileName(String(L"\"*/<>\\|"), none));
  EXPECT_EQ(wide(none), L"\", *, /, <, >, \\, |");
  String untouched(L"y");
  EXPECT_TRUE(getPathes()->checkFileName(String(L"a b.\u00e9"), untouched));
  EXPECT_EQ(wide(untouched), L"y");
}

TEST(PathesTest, UnexpandReplacesKnownFoldersAndKeepsOtherPaths) {
  wchar_t system[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::wstring dll = std::wstring(system) + L"\\x.dll";
  std::wstring unexpanded =
      wide(getPathes()->unexpandEnvironmentStrings(String::copyWide(dll.c_str())));
  EXPECT_EQ(unexpanded.compare(0, 13, L"%SystemRoot%\\"), 0) << testing::PrintToString(unexpanded);
  EXPECT_EQ(wide(getPathes()->unexpandEnvironmentStrings(String(L"Z:\\tmp\\x"))), L"Z:\\tmp\\x");
}

// An expansion larger than the first buffer takes a second call; one that
// the system cuts (Wine, like Windows XP, stops at 32767 units while it
// answers the full size) raises instead of giving the cut text.
TEST(PathesTest, ExpandGivesLongExpansionsWholeOrRaises) {
  struct Case {
    const char* name;
    std::size_t half;  // the variable's length; the text holds it twice
    bool whole;
  };
  const Case cases[] = {{"32002 units", 16000, true}, {"40002 units", 20000, false}};
  for (const Case& c : cases) {
    const std::wstring value(c.half, L'v');
    ASSERT_TRUE(SetEnvironmentVariableW(L"QUON_PATHES_TEST", value.c_str()));
    const String text(L"<%QUON_PATHES_TEST%%QUON_PATHES_TEST%>");
    try {
      String expanded = getPathes()->expandEnvironmentStrings(text);
      EXPECT_TRUE(c.whole) << c.name << ": raised nothing";
      // Compared as a whole: a mismatch would print the expansion.
      EXPECT_TRUE(wide(expanded) == L"<" + value + value + L">") << c.name;
    } catch (const CError& error) {
      EXPECT_FALSE(c.whole) << c.name << ": " << error.what();
      EXPECT_EQ(wide(error.getDescription()), L"error expanding environmental string");
    }
  }
  SetEnvironmentVariableW(L"QUON_PATHES_TEST", nullptr);
  EXPECT_EQ(wide(getPathes()->expandEnvironmentStrings(String(L"%NO_SUCH_QUON_VARIABLE%"))),
            L"%NO_SUCH_QUON_VARIABLE%");
}

// The file error names its file through the path converter, so a URI that
// has no Windows path makes the conversion's error leave the constructor.
TEST(PathesTest, FileErrorsNameTheirFileAsAWindowsPath) {
  P<IURI> uri = uriOf(L"file:///C:/dir/a%20b.txt");
  EXPECT_NE(wide(quon::CFileNotFoundError(uri.get()).getDescription()).find(L"C:\\dir\\a b.txt"),
            std::wstring::npos);
  const std::wstring relative240(240, L'r');
  P<IURI> relative = uriOf(relative240);
  try {
    quon::CFileNotFoundError error(relative.get());
    ADD_FAILURE() << "made: " << error.what();
  } catch (const quon::CFileNotFoundError&) {
    ADD_FAILURE() << "the file error itself left the constructor";
  } catch (const CError& error) {
    EXPECT_EQ(wide(error.getDescription()), longPathError(relative240));
  }
}

TEST(PathesTest, FileURLsOfLongPathsHaveNoPrefix) {
  const std::wstring rest = std::wstring(236, L'd') + L"e";
  P<IURI> uri = uriOf(L"file:///C:/" + rest);
  EXPECT_TRUE(wide(uri->toFileURL()) == L"file:///C:/" + rest)
      << wide(uri->toFileURL()).substr(0, 20);
  P<IURI> unc = uriOf(L"file://server/" + std::wstring(231, L'u'));
  EXPECT_TRUE(wide(unc->toFileURL()) == L"file://///server/" + std::wstring(231, L'u'));
}

TEST(PathesDeathTest, NullURIsFailTheirCheck) {
  EXPECT_DEATH(getPathes()->uriToPath(nullptr, UriPathFallback::kUriText), "check failed: uri");
  EXPECT_DEATH(getPathes()->exists(nullptr), "check failed: uri");
}

}  // namespace
