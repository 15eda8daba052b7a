#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/core/errors/CNoSuchObjectError.h"
#include "quon/core/values/CInt.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/info/IFileInformation.h"
#include "quon/win32/info/IProcessorInformation.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/system/OSName.h"
#include "quon/win32/system/System.h"
#include "quon/win32/time/IFileTimes.h"
#include "tests/quon/win32/system/TestSystems.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Registry.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using quon::IURI;
using quon::P;
using quon::String;
using quon::win32::CSystem;
using testing_support::CaseLabel;
using testing_support::CSystemWithoutShell;
using testing_support::ScopedRegistryKey;
using testing_support::TestFolder;
using testing_support::text;
using testing_support::uriOf;
using testing_support::uriText;
using testing_support::wide;

// Requires that the system installed for the process is a CSystem. The object is shared by the
// tests, so they only query it; those that register or prepare something make their own.
CSystem& theSystem() { return *dynamic_cast<CSystem*>(quon::getSystem().get()); }

TEST(CSystemTest, FactsOfTheProcessAndTheMachine) {
  CSystem& system = theSystem();
  EXPECT_EQ(system.getProcessId(), GetCurrentProcessId());
  EXPECT_GT(system.getProcessorCount(), 0);
  quon::MemoryStatus memory;
  system.getMemoryStatus(memory);
  EXPECT_GT(memory.totalPhysical, 0u);
  EXPECT_LE(memory.availableVirtual, memory.totalVirtual);
  EXPECT_EQ(wide(system.getLineSeparator()), L"\r\n");
  EXPECT_FALSE(system.isTouchInputReady());
  const quon::OSVersionInfo version = system.getOSVersion();
  // Version 6.1 is Windows 7, and build 7601 is its Service Pack 1.
  EXPECT_EQ(version.majorVersion, 6u);
  EXPECT_EQ(version.minorVersion, 1u);
  EXPECT_EQ(version.buildNumber, 7601u);
  EXPECT_TRUE(version.isNT);
  EXPECT_EQ(version.servicePackMajor, 1u);
  EXPECT_EQ(wide(version.name), wide(system.getOSName()));
}

TEST(CSystemTest, TouchInputNeedsReadyAndIntegratedOrMultipleInput) {
  struct Case {
    int digitizer;
    bool ready;
  };
  const Case cases[] = {{0, false},
                        {NID_READY, false},
                        {NID_INTEGRATED_TOUCH | NID_MULTI_INPUT, false},
                        {NID_READY | NID_INTEGRATED_TOUCH, true},
                        {NID_READY | NID_MULTI_INPUT, true},
                        {NID_READY | NID_EXTERNAL_PEN, false}};
  for (const Case& test : cases) {
    EXPECT_EQ(quon::win32::isTouchInputReadyFor(test.digitizer), test.ready) << test.digitizer;
  }
}

TEST(CSystemTest, DefaultPrefixReportsWindows7WithoutAKnownEdition) {
  const String name = theSystem().getOSName();
  EXPECT_EQ(wide(name), wide(quon::win32::composeOSName(quon::win32::readOSNameRecords())));
  // The two spaces after "7" are intended: the edition would stand between them, and it is empty
  // here.
  EXPECT_EQ(wide(name), L"Microsoft Windows 7  Service Pack 1 (build 7601), 32-bit");
}

TEST(CSystemTest, UserNameIsDomainQualified) {
  const std::wstring name = wide(theSystem().getUserName());
  EXPECT_NE(name.find(L'\\'), std::wstring::npos) << name;
  // At least one character must follow the backslash: for "PC\a" it is at 2 and the size is 4,
  // which is more than 3, while "PC\" would fail.
  EXPECT_GT(name.size(), name.find(L'\\') + 1);
}

TEST(CSystemTest, FoldersOfTheSystemAndTheProgram) {
  CSystem& system = theSystem();
  const std::wstring windows = uriText(system.getWindowsFolder());
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(windows.rfind(L"file:///", 0), 0u) << windows;
  EXPECT_EQ(windows.back(), L'/');
  const std::wstring temp = uriText(system.getTempFolder());
  EXPECT_EQ(temp.back(), L'/') << temp;
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  // The expected path goes through pathToURI() as well, so both sides have the same escaping and
  // slashes.
  EXPECT_EQ(uriText(system.getModuleURI()), uriText(system.pathToURI(String(program))));
  const std::wstring current = uriText(system.getAbsolutePath());
  EXPECT_EQ(current.back(), L'/') << current;
  const std::wstring documents = uriText(system.getSpecialFolderPath(CSIDL_PERSONAL));
  EXPECT_EQ(documents.back(), L'/') << documents;
}

// The fall-backs through the Shell Folders values, on a system object
// that finds no special folder.
TEST(CSystemTest, ShellFoldersFallbacks) {
  const std::wstring keyPath = L"Software\\quon-tests\\CSystemTest-ShellFolders";
  struct Case {
    const char* name;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> values;
    const wchar_t* localAppData;  // expected URI, or null
  };
  const Case cases[] = {
      {"Local AppData missing", {{L"AppData", L"C:\\roaming"}}, L"file:///C:/roaming/"},
      {"Local AppData empty", {{L"Local AppData", L""}, {L"AppData", L"C:\\roaming"}}, nullptr},
      {"Local AppData set",
       {{L"Local AppData", L"C:\\local\\"}, {L"AppData", L"C:\\roaming"}},
       L"file:///C:/local/"},
      {"neither", {}, nullptr},
  };
  int ran = 0;
  for (const Case& test : cases) {
    CaseLabel label(test.name);
    ScopedRegistryKey key(HKEY_CURRENT_USER, keyPath);
    for (const auto& value : test.values) ASSERT_TRUE(key.setString(value.first, value.second));
    P<CSystemWithoutShell> system = P<CSystemWithoutShell>::adopt(new CSystemWithoutShell(keyPath));
    const P<IURI> found = system->getLocalAppDataFolder();
    EXPECT_EQ(uriText(found), test.localAppData ? test.localAppData : L"(null)");
    ++ran;
  }
  EXPECT_EQ(ran, 4);

  ScopedRegistryKey key(HKEY_CURRENT_USER, keyPath);
  ASSERT_TRUE(key.setString(L"Desktop", L"C:\\desk"));
  ASSERT_TRUE(key.setString(L"Personal", L"C:\\docs/"));
  P<CSystemWithoutShell> system = P<CSystemWithoutShell>::adopt(new CSystemWithoutShell(keyPath));
  EXPECT_EQ(uriText(system->getDesktopFolder()), L"file:///C:/desk/");
  EXPECT_EQ(uriText(system->getDocumentsFolder(0)), L"file:///C:/docs/");
}

TEST(CSystemTest, DocumentsFolderKindsAndTheirOneMoreTry) {
  const std::wstring keyPath = L"Software\\quon-tests\\CSystemTest-Kinds";
  ScopedRegistryKey key(HKEY_CURRENT_USER, keyPath);
  struct Case {
    int kind;
    std::vector<int> asked;
  };
  // Lists the folder ids asked for, in order. Kinds 1 and 8 try their own folder and then the
  // personal one. Kinds 0 and 4 ask for the personal folder directly and do not repeat it when it
  // fails, and so do 9 and -1.
  const Case cases[] = {{0, {CSIDL_PERSONAL}},
                        {4, {CSIDL_PERSONAL}},
                        {1, {CSIDL_MYMUSIC, CSIDL_PERSONAL}},
                        {8, {CSIDL_PROFILE, CSIDL_PERSONAL}},
                        {9, {CSIDL_PERSONAL}},
                        {-1, {CSIDL_PERSONAL}}};
  P<CSystemWithoutShell> system = P<CSystemWithoutShell>::adopt(new CSystemWithoutShell(keyPath));
  for (const Case& test : cases) {
    // One system serves all the cases, so the ids recorded for the previous kind have to go first.
    system->asked.clear();
    // No "Personal" value and NT: nothing is found.
    EXPECT_FALSE(system->getDocumentsFolder(test.kind)) << test.kind;
    EXPECT_EQ(system->asked, test.asked) << test.kind;
  }
}

TEST(CSystemTest, FolderExists) {
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"file.txt", "x"));
  struct Case {
    const char* name;
    std::wstring uri;
    bool exists;
  };
  const Case cases[] = {
      {"a file", uriText(theSystem().pathToURI(text(folder / L"file.txt"))), false},
      {"the test folder", uriText(theSystem().pathToURI(text(folder.path()))), true},
      {"an http URI", L"http://example.com/", false},
      {"a drive root", L"file:///C:/", true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(theSystem().folderExists(uriOf(test.uri).get()), test.exists) << test.name;
  }
  // A folder past 240 characters, whose path comes in the "\\?\" form,
  // with and without its final "\".
  std::wstring longPath = folder.path() + std::wstring(120, L'l');
  ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + longPath).c_str(), nullptr));
  longPath += L"\\" + std::wstring(120, L'm');
  ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + longPath).c_str(), nullptr));
  for (const std::wstring& path : {longPath, longPath + L"\\"}) {
    P<IURI> uri = theSystem().pathToURI(text(path));
    EXPECT_EQ(wide(theSystem().uriToPath(uri.get(), quon::UriPathFallback::kEmptyString))
                  .rfind(L"\\\\?\\", 0),
              0u);
    EXPECT_TRUE(theSystem().folderExists(uri.get())) << path;
  }
  RemoveDirectoryW((L"\\\\?\\" + longPath).c_str());
  RemoveDirectoryW((L"\\\\?\\" + folder.path() + std::wstring(120, L'l')).c_str());
}

TEST(CSystemTest, NoAssociatedProgramForAnUnknownKindOfFile) {
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"file.quon-unknown-kind", "x"));
  P<IURI> uri = theSystem().pathToURI(text(folder / L"file.quon-unknown-kind"));
  EXPECT_FALSE(theSystem().getAssociatedProgram(uri.get()));
}

TEST(CSystemTest, FileSizeOfLargeMissingAndWildcardNames) {
  TestFolder folder;
  const std::wstring large = folder / L"large.bin";
  ASSERT_TRUE(testing_support::makeSparseFile(large, 5LL << 30));
  CSystem& system = theSystem();
  EXPECT_EQ(system.getFileSize(system.pathToURI(text(large)).get()), 5LL << 30);
  ASSERT_TRUE(testing_support::writeBytes(folder / L"a1.txt", "abc"));
  for (const wchar_t* name : {L"missing.txt", L"a*.txt", L"a?.txt"}) {
    P<IURI> uri = system.pathToURI(text(folder / name));
    EXPECT_THROW(system.getFileSize(uri.get()), quon::CFileNotFoundError) << name;
  }
  DeleteFileW(large.c_str());
}

TEST(CSystemTest, SubSystemsByTypeIgnoringCase) {
  P<CSystem> system = P<CSystem>::adopt(new CSystem);
  P<quon::IBase> one = quon::CInt::create(1);
  P<quon::IBase> two = quon::CInt::create(2);
  system->registerSubSystem(String(L"Alpha"), one.get());
  system->registerSubSystem(String(L"Beta"), two.get());
  EXPECT_EQ(system->getSubSystem(String(L"ALPHA")).get(), one.get());
  EXPECT_EQ(system->findSubSystem(String(L"beta")).get(), two.get());
  EXPECT_FALSE(system->findSubSystem(String(L"Gamma")));
  // An empty type selects all the sub systems, while an unknown type gives an empty enumeration,
  // not null.
  EXPECT_EQ(system->enumSubSystems(String())->getCount(), 2);
  EXPECT_EQ(system->enumSubSystems(String(L"Gamma"))->getCount(), 0);
  // The object must match as well as the type, so this call removes nothing and the next one still
  // finds the entry.
  EXPECT_FALSE(system->unregisterSubSystem(String(L"Alpha"), two.get()));
  EXPECT_TRUE(system->unregisterSubSystem(String(L"alpha"), one.get()));
  // Caught by hand, to check the text too: it names the type as the caller wrote it. Where
  // findSubSystem() returns null, getSubSystem() throws.
  try {
    system->getSubSystem(String(L"Alpha"));
    ADD_FAILURE() << "no error";
  } catch (const quon::CNoSuchObjectError& error) {
    EXPECT_EQ(wide(error.getDescription()), L"No sub system of type Alpha was found.");
  }
}

TEST(CSystemTest, FileTimesOfAFile) {
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"timed.txt", "x"));
  P<IURI> uri = theSystem().pathToURI(text(folder / L"timed.txt"));
  EXPECT_TRUE(theSystem().createFileTimes(uri.get()));
}

// Every operation that takes URIs states that they are not null; its check
// stops a null one before anything is touched.
TEST(CSystemDeathTest, EveryOperationOnURIsChecksThemAgainstNull) {
  // A URI of no local item: should a check be missing, nothing is touched.
  const P<IURI> other = uriOf(L"shellid:/");
  struct Case {
    const char* name;
    const char* check;
    std::function<void(quon::ISystem&)> call;
  };
  const Case cases[] = {
      {"openURI", "uri", [](quon::ISystem& s) { s.openURI(nullptr); }},
      {"getAssociatedProgram", "uri", [](quon::ISystem& s) { s.getAssociatedProgram(nullptr); }},
      {"createUniqueFile", "folder",
       [](quon::ISystem& s) { s.createUniqueFile(nullptr, String(L"a"), String()); }},
      {"createUniqueFolder", "folder",
       [](quon::ISystem& s) { s.createUniqueFolder(nullptr, String(L"a"), String()); }},
      {"exists", "uri", [](quon::ISystem& s) { s.exists(nullptr); }},
      {"folderExists", "uri", [](quon::ISystem& s) { s.folderExists(nullptr); }},
      {"getFileSize", "uri", [](quon::ISystem& s) { s.getFileSize(nullptr); }},
      {"createFileInformation", "uri", [](quon::ISystem& s) { s.createFileInformation(nullptr); }},
      {"moveFile", "source && destination",
       [&](quon::ISystem& s) { s.moveFile(nullptr, other.get(), false); }},
      {"moveFolder", "source && destination",
       [&](quon::ISystem& s) { s.moveFolder(other.get(), nullptr, false); }},
      {"copyFile", "source && destination",
       [&](quon::ISystem& s) { s.copyFile(other.get(), nullptr, false); }},
      {"copyFileUnique", "folder && source",
       [&](quon::ISystem& s) { s.copyFileUnique(nullptr, other.get(), nullptr); }},
      {"deleteFile", "uri", [](quon::ISystem& s) { s.deleteFile(nullptr); }},
      {"deleteFileViaShell", "uri", [](quon::ISystem& s) { s.deleteFileViaShell(nullptr); }},
      {"deleteFolder", "uri", [](quon::ISystem& s) { s.deleteFolder(nullptr); }},
      {"deleteFolderRecursively", "uri",
       [](quon::ISystem& s) { s.deleteFolderRecursively(nullptr); }},
      {"deleteFolderViaShell", "uri", [](quon::ISystem& s) { s.deleteFolderViaShell(nullptr); }},
      {"createFolder", "uri", [](quon::ISystem& s) { s.createFolder(nullptr, false); }},
      {"uriToPath", "uri",
       [](quon::ISystem& s) { s.uriToPath(nullptr, quon::UriPathFallback::kUriText); }},
      {"createFileTimes", "uri", [](quon::ISystem& s) { s.createFileTimes(nullptr); }},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_DEATH(c.call(*quon::getSystem()), std::string("check failed: ") + c.check);
  }
}

}  // namespace
