/*
 * Tests the file type manager in two ways: against a fake table of system functions, and against
 * the real registry and shell. The fake answers from maps and lists and records each question, so
 * tests can tell a cached answer from a new one. The scan tests walk the registered extensions and
 * then the groups built from their perceived types, collecting both with a visitor. The lookup
 * tests ask for single extensions and check names, icons and object identity. The last tests write
 * registry keys and files, and go through the default-constructed or process-wide manager.
 */
#include <windows.h>
#include <gtest/gtest.h>
// After windows.h, whose types they use.
#include <shellapi.h>
#include <shlwapi.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "quon/core/containers/IEnum.h"
#include "quon/core/internal/OverrideForTesting.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/filetype/CFileTypesManager.h"
#include "quon/win32/filetype/FileTypesManager.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/path/Pathes.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Processes.h"
#include "tests/support/Registry.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::CaseLabel;
using testing_support::ScopedRegistryKey;
using testing_support::TestFolder;
using testing_support::wide;
using testing_support::writeBytes;

// Keeps the order of the enumeration, since tests compare a group's members in the order they were
// scanned.
std::vector<std::wstring> extensionsOf(IFileType* type) {
  std::vector<std::wstring> out;
  P<IEnum> all = type->getExtensions();
  while (all->hasMore()) out.push_back(wide(String(nextAsString(*all))));
  return out;
}

std::wstring iconTextOf(IFileType* type) {
  P<IURI> uri = type->getIconURI();
  return uri ? wide(uri->toString()) : L"(none)";
}

// A system whose registry, shell and associations are lists; it records
// what it was asked. Used from several threads by the concurrency test,
// hence its own lock. The functions of its table answer from the innermost
// live FakeSystem.
struct FakeSystem {
  struct Info {
    std::wstring typeName;
    int icon;
  };
  // Key names in the order the registry would list them; the position is the index that enumKey is
  // asked for.
  std::vector<std::wstring> keys;
  std::map<std::wstring, Info> shell;  // by path or extension as asked
  std::map<std::wstring, int> perceived;
  // Must be set before calls() is made, because the table copies the choice then.
  bool hasPerceivedType = true;
  // Answers to the name question, and below it to the icon question. Keys match exactly, case
  // included, so ".TXT" does not answer for ".txt".
  std::map<std::wstring, std::wstring> names;
  std::map<std::wstring, std::wstring> icons;

  std::mutex lock;
  int enumCalls = 0;
  std::vector<DWORD> sizesGiven;
  std::vector<std::wstring> nameQueries;
  std::vector<std::wstring> iconQueries;
  std::vector<DWORD> shellAttributes;

  FileTypeCalls calls() const;

 private:
  // Makes this object the installed one for as long as it lives, which is how plain functions
  // without a context argument find it.
  quon::internal::OverrideForTesting<FakeSystem*> installed_{this};
};

// One dereference gives the installed pointer, the other the object, so a FakeSystem must be alive
// whenever a table function runs.
FakeSystem& fake() { return **quon::internal::OverrideForTesting<FakeSystem*>::installed(); }

LONG WINAPI enumKey(HKEY root, DWORD index, LPWSTR name, LPDWORD size, LPDWORD, LPWSTR, LPDWORD,
                    PFILETIME) {
  FakeSystem& system = fake();
  std::lock_guard<std::mutex> hold(system.lock);
  EXPECT_EQ(HKEY_CLASSES_ROOT, root);
  ++system.enumCalls;
  // Recorded before the size is overwritten below. On success the size becomes the name's length,
  // so the caller has to set it again before each call.
  system.sizesGiven.push_back(*size);
  if (index >= system.keys.size()) return ERROR_NO_MORE_ITEMS;
  const std::wstring& key = system.keys[index];
  // The size counts the terminator, so a name as long as the buffer does not fit: with 512, names
  // of up to 511 characters pass.
  if (key.size() >= *size) return ERROR_MORE_DATA;
  key.copy(name, key.size());
  name[key.size()] = 0;
  *size = static_cast<DWORD>(key.size());
  return ERROR_SUCCESS;
}

DWORD_PTR WINAPI getFileInfo(LPCWSTR path, DWORD attributes, SHFILEINFOW* record, UINT recordSize,
                             UINT flags) {
  FakeSystem& system = fake();
  std::lock_guard<std::mutex> hold(system.lock);
  EXPECT_EQ(sizeof *record, recordSize);
  EXPECT_EQ(0x4411u, flags);
  EXPECT_EQ(0, record->iIcon) << "the record is cleared first";
  system.shellAttributes.push_back(attributes);
  // Looked up by the exact text asked: the scan asks for ".a", while an icon lookup asks for a
  // pattern such as "*.s".
  auto found = system.shell.find(path);
  if (found == system.shell.end()) return 0;
  // The field has 80 characters and copy writes no terminator. Stopping at 79 leaves the last one
  // as the zero of the cleared record.
  found->second.typeName.copy(record->szTypeName, 79);
  record->iIcon = found->second.icon;
  return 1;
}

// Serves two questions, told apart by the kind of string asked for, each with its own map and its
// own record of queries. A missing entry gives a failure code, which makes the manager fall back
// or report no type.
HRESULT WINAPI queryAssocString(ASSOCF flags, ASSOCSTR what, LPCWSTR extension, LPCWSTR, LPWSTR out,
                                DWORD* size) {
  FakeSystem& system = fake();
  std::lock_guard<std::mutex> hold(system.lock);
  EXPECT_EQ(1024u, *size);
  std::map<std::wstring, std::wstring>* answers = nullptr;
  if (what == ASSOCSTR_FRIENDLYDOCNAME) {
    EXPECT_EQ(0x4u, flags);
    system.nameQueries.push_back(extension);
    answers = &system.names;
  } else {
    EXPECT_EQ(ASSOCSTR_DEFAULTICON, what);
    EXPECT_EQ(0x404u, flags);
    system.iconQueries.push_back(extension);
    answers = &system.icons;
  }
  auto found = answers->find(extension);
  if (found == answers->end()) return E_FAIL;
  // The length is not checked against the buffer, so texts set by a test must stay below 1024
  // characters.
  found->second.copy(out, found->second.size());
  out[found->second.size()] = 0;
  return S_OK;
}

HRESULT WINAPI getPerceivedType(LPCWSTR extension, PERCEIVED* type, PERCEIVEDFLAG*, LPWSTR*) {
  FakeSystem& system = fake();
  std::lock_guard<std::mutex> hold(system.lock);
  auto found = system.perceived.find(extension);
  if (found == system.perceived.end()) return E_FAIL;
  *type = static_cast<PERCEIVED>(found->second);
  return S_OK;
}

FileTypeCalls FakeSystem::calls() const {
  // The entries are matched to the table's members by position. A null last entry stands for a
  // system that lacks the perceived type function.
  return {&enumKey, &getFileInfo, &queryAssocString,
          hasPerceivedType ? &getPerceivedType : nullptr};
}

// Collects what it is shown, and stops at visit |stopAt| (0: never).
struct Recorder : IFileTypeVisitor {
  explicit Recorder(int stop = 0) : stopAt(stop) {}
  int stopAt;
  std::vector<P<IFileType>> seen;
  bool visit(IFileType* type, void* userData) override {
    // Tests pass the recorder both as visitor and as user data, so this shows that the pointer
    // comes through unchanged.
    EXPECT_EQ(this, userData);
    seen.push_back(P<IFileType>(type));
    // The current type is already counted: with stopAt 3 the third visit compares 3 < 3 and ends
    // the walk with three types seen.
    return stopAt == 0 || static_cast<int>(seen.size()) < stopAt;
  }
  std::vector<std::wstring> names() const {
    std::vector<std::wstring> out;
    for (const P<IFileType>& type : seen) out.push_back(wide(type->getName()));
    return out;
  }
};

// Holds names that are no extensions on both sides of the dotted ones. The scan passes over "*"
// but ends at "Afile", so ".after" is never reported although the shell knows it. The perceived
// types give two images, one text and one document.
FakeSystem& scanFixture(FakeSystem& fake) {
  fake.keys = {L"*", L".a", L".b", L".c", L".d", L"Afile", L".after"};
  fake.shell = {{L".a", {L"A file", 0}},
                {L".b", {L"B file", 5}},
                {L".c", {L"C file", 7}},
                {L".d", {L"D file", 2}},
                {L".after", {L"late", 1}}};
  fake.perceived = {{L".a", PERCEIVED_TYPE_IMAGE},
                    {L".b", PERCEIVED_TYPE_TEXT},
                    {L".c", PERCEIVED_TYPE_IMAGE},
                    {L".d", PERCEIVED_TYPE_DOCUMENT}};
  return fake;
}

TEST(FileTypesScanTest, ExtensionsInRegistryOrderThenGroups) {
  FakeSystem fake;
  CFileTypesManager manager(scanFixture(fake).calls());
  Recorder all;
  EXPECT_TRUE(manager.enumFileTypes(&all, &all));
  // Four extensions and two groups. The document type of .d is kept on the type itself but makes
  // no group.
  ASSERT_EQ(6u, all.seen.size());
  EXPECT_EQ((std::vector<std::wstring>{L"A file", L"B file", L"C file", L"D file", L"Image Files",
                                       L"Text Files"}),
            all.names());
  auto win32Of = [](IFileType* type) { return dynamic_cast<IWin32FileType*>(type); };
  EXPECT_EQ(std::vector<std::wstring>{L".a"}, extensionsOf(all.seen[0].get()));
  EXPECT_EQ(L"winsysicon:0", iconTextOf(all.seen[0].get()));
  EXPECT_EQ(PERCEIVED_TYPE_DOCUMENT, win32Of(all.seen[3].get())->getPerceivedType());
  EXPECT_FALSE(win32Of(all.seen[3].get())->isGroup());
  IFileType* images = all.seen[4].get();
  EXPECT_TRUE(win32Of(images)->isGroup());
  EXPECT_EQ(PERCEIVED_TYPE_IMAGE, win32Of(images)->getPerceivedType());
  EXPECT_EQ((std::vector<std::wstring>{L".a", L".c"}), extensionsOf(images));
  // Members .a and .c have the icons 0 and 7; 0 is passed over, so the group shows 7.
  EXPECT_EQ(L"winsysicon:7", iconTextOf(images));
  EXPECT_EQ((std::vector<std::wstring>{L".b"}), extensionsOf(all.seen[5].get()));
  // A size left over from the previous name would show up here as a small number.
  for (DWORD size : fake.sizesGiven) EXPECT_EQ(512u, size);

  // Scanned: the next walk gives the same objects without asking again.
  const int calls = fake.enumCalls;
  Recorder again;
  EXPECT_TRUE(manager.enumFileTypes(&again, &again));
  EXPECT_EQ(calls, fake.enumCalls);
  ASSERT_EQ(all.seen.size(), again.seen.size());
  // Compares pointers and not contents: callers may rely on getting the same type object from
  // every walk.
  for (std::size_t i = 0; i < all.seen.size(); ++i) EXPECT_EQ(all.seen[i], again.seen[i]);
}

TEST(FileTypesScanTest, LongNamesAreCutAndMissingPerceivedTypesBuildNoGroups) {
  FakeSystem fake;
  // A dot and 299 letters make 300 characters. That fits the 512 buffer, so the registry call
  // succeeds and the cut to 256, dot included, is made by the manager.
  const std::wstring longName = L"." + std::wstring(299, L'x');
  fake.keys = {L".a", longName};
  fake.perceived = {{L".a", PERCEIVED_TYPE_IMAGE}};
  fake.hasPerceivedType = false;
  CFileTypesManager manager(fake.calls());
  Recorder all;
  EXPECT_TRUE(manager.enumFileTypes(&all, &all));
  // Two types for two keys: neither has a shell entry, yet both are reported, and no group
  // follows. The image entry for .a cannot be reached without the function.
  ASSERT_EQ(2u, all.seen.size());
  EXPECT_EQ(std::vector<std::wstring>{longName.substr(0, 256)}, extensionsOf(all.seen[1].get()));
  EXPECT_EQ(PERCEIVED_TYPE_UNSPECIFIED,
            dynamic_cast<IWin32FileType*>(all.seen[0].get())->getPerceivedType());
}

// Members are tried in scan order for an icon index of 1 or more: {0, 3, 5} gives 3 and {4, 0}
// gives 4. With {0, 0} none qualifies, so the last member's 0 is used.
TEST(FileTypesScanTest, GroupIconIsTheFirstMemberIconOfOneOrMoreElseTheLast) {
  const struct {
    const char* name;
    std::vector<int> icons;
    const wchar_t* expected;
  } cases[] = {{"first of 1 or more", {0, 3, 5}, L"winsysicon:3"},
               {"the first member's", {4, 0}, L"winsysicon:4"},
               {"none: the last", {0, 0}, L"winsysicon:0"}};
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    FakeSystem fake;
    for (std::size_t i = 0; i < c.icons.size(); ++i) {
      std::wstring extension = L".e" + std::to_wstring(i);
      fake.keys.push_back(extension);
      fake.shell[extension] = {L"x", c.icons[i]};
      fake.perceived[extension] = PERCEIVED_TYPE_AUDIO;
    }
    CFileTypesManager manager(fake.calls());
    Recorder all;
    manager.enumFileTypes(&all, &all);
    // All members share one perceived type, so exactly one group follows them, and it is the last
    // type seen.
    ASSERT_EQ(c.icons.size() + 1, all.seen.size());
    EXPECT_EQ(c.expected, iconTextOf(all.seen.back().get()));
    EXPECT_EQ(c.icons.size(), extensionsOf(all.seen.back().get()).size());
  }
}

// The first walk ends at .c, before the document type and the groups. Its partial result must not
// count as a finished scan, or the next walk would miss types or begin in the middle.
TEST(FileTypesScanTest, AStoppedScanStartsAgainNextTime) {
  FakeSystem fake;
  CFileTypesManager manager(scanFixture(fake).calls());
  Recorder stopper(3);
  EXPECT_FALSE(manager.enumFileTypes(&stopper, &stopper));
  EXPECT_EQ(3u, stopper.seen.size());
  Recorder all;
  EXPECT_TRUE(manager.enumFileTypes(&all, &all));
  EXPECT_EQ(6u, all.seen.size());
  EXPECT_EQ(L"A file", all.names().front());
  // A null visitor is accepted and counts as a completed walk.
  EXPECT_TRUE(manager.enumFileTypes(nullptr, nullptr));
}

// A null name means that no group is built for that perceived type, as for 0 and 6 here. The scan
// test relies on this for its document type.
TEST(FileTypesScanTest, GroupNames) {
  const struct {
    int perceived;
    const wchar_t* name;
  } cases[] = {
      {1, L"Text Files"},       {2, L"Image Files"}, {3, L"Audio Files"},  {4, L"Video Files"},
      {5, L"Compressed Files"}, {6, nullptr},        {7, L"System Files"}, {0, nullptr}};
  for (const auto& c : cases) {
    CaseLabel label(c.perceived);
    String name = perceivedTypeGroupName(c.perceived);
    if (c.name) {
      EXPECT_EQ(c.name, wide(name));
    } else {
      EXPECT_TRUE(name->isNull());
    }
  }
}

// Asks the factory for the path, so the expected texts hold on any machine. Index 1 is used for
// types without an icon of their own, 2 for programs.
std::wstring stockIconPath(int index) {
  return wide(getIconFactory()->getStockIconURI(index)->getPath());
}

// The fake knows only ".TXT", so ".txt" can succeed only through the cache. The type keeps the
// spelling it was first looked up with.
TEST(FileTypeLookupTest, CachedByLowerCaseExtension) {
  FakeSystem fake;
  fake.names = {{L".TXT", L"Text Document"}};
  fake.icons = {{L".TXT", L"C:\\x\\text.dll,-3"}};
  CFileTypesManager manager(fake.calls());
  P<IFileType> upper = manager.getFileTypeForExtension(String(L".TXT"));
  ASSERT_TRUE(upper);
  P<IFileType> lower = manager.getFileTypeForExtension(String(L".txt"));
  EXPECT_EQ(upper, lower);
  EXPECT_EQ(std::vector<std::wstring>{L".TXT"}, extensionsOf(lower.get()));
  EXPECT_EQ(L"Text Document", wide(lower->getName()));
  EXPECT_EQ(1u, fake.nameQueries.size());

  EXPECT_FALSE(manager.getFileTypeForExtension(String(L".unknown")));
  EXPECT_FALSE(manager.getFileTypeForExtension(String(L".unknown")));
  // One query for .TXT and one for each of the two failed lookups: a failure is not cached, so an
  // extension registered later can still be found.
  EXPECT_EQ(3u, fake.nameQueries.size());
}

// Follows the choice of icon: the registered default icon first, then the shell's icon for the
// star pattern, then stock icon 1. Index 0 from the shell counts as no icon. Programs take stock
// icon 2 without any icon query, even where a default icon is registered. In the first case both
// kinds of quote are dropped, so a'b.dll becomes ab.dll.
TEST(FileTypeLookupTest, IconsOfLookedUpTypes) {
  const std::wstring noIcon = stockIconPath(1);
  const std::wstring program = stockIconPath(2);
  const struct {
    const char* name;
    const wchar_t* extension;
    const wchar_t* defaultIcon;  // null: none
    int starIcon;                // image-list index of "*" + extension; -1: unknown
    std::wstring icon;           // the icon URI's text
    bool iconAsked;
  } cases[] = {
      {"quotes removed", L".q", L"\"C:\\x\\a'b.dll\",-3", -1, L"winresicon:/C:/x/ab.dll,-3", true},
      {"image list of the star pattern", L".s", nullptr, 4, L"winsysicon:4", true},
      {"star pattern without an icon", L".z", nullptr, 0, L"winresicon:" + noIcon, true},
      {"unknown to the shell", L".u", nullptr, -1, L"winresicon:" + noIcon, true},
      {"programs", L".exe", L"C:\\never.dll,1", -1, L"winresicon:" + program, false},
      {"programs in capitals", L".EXE", L"C:\\never.dll,1", -1, L"winresicon:" + program, false},
  };
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    FakeSystem fake;
    fake.names[c.extension] = L"Some type";
    if (c.defaultIcon) fake.icons[c.extension] = c.defaultIcon;
    // With -1 the shell gets no entry, so its call fails; with 0 it succeeds but gives index 0.
    // Both must end at the same stock icon.
    if (c.starIcon >= 0) fake.shell[std::wstring(L"*") + c.extension] = {L"Star type", c.starIcon};
    CFileTypesManager manager(fake.calls());
    P<IFileType> type = manager.getFileTypeForExtension(String(c.extension));
    ASSERT_TRUE(type);
    EXPECT_EQ(c.icon, iconTextOf(type.get()));
    EXPECT_EQ(c.iconAsked, !fake.iconQueries.empty());
    EXPECT_EQ(std::vector<std::wstring>{c.extension}, extensionsOf(type.get()));
    EXPECT_EQ(type, manager.getFileTypeForExtension(String(c.extension)));
  }
}

TEST(FileTypeLookupTest, ThreadsLookingUpAndScanningAtOnce) {
  FakeSystem fake;
  for (int i = 0; i < 200; ++i) {
    std::wstring extension = L".t" + std::to_wstring(i);
    fake.keys.push_back(extension);
    fake.shell[extension] = {L"T", i % 5};
    // Gives the perceived types 1 to 7 in turn. Type 6 has no group name, so a full scan sees 200
    // extensions and 6 groups, the 206 expected below.
    fake.perceived[extension] = 1 + i % 7;
    fake.names[extension] = L"Type " + std::to_wstring(i);
  }
  CFileTypesManager manager(fake.calls());
  // Counts mismatches across threads; the total is checked once, after the threads have run.
  std::atomic<int> wrong{0};
  testing_support::runTogether(6, [&](int thread) {
    for (int round = 0; round < 20; ++round) {
      // Threads 0, 2 and 4 scan while 1, 3 and 5 look up, so scans and lookups overlap on one
      // manager.
      if (thread % 2 == 0) {
        Recorder all;
        if (!manager.enumFileTypes(&all, &all) || all.seen.size() != 206) ++wrong;
      } else {
        // Round 2 on thread 3 gives .t17. No two lookup threads get the same extension, so the
        // second lookup of each pair has to find what its own thread has just stored.
        std::wstring extension = L".t" + std::to_wstring((round * 7 + thread) % 200);
        P<IFileType> type = manager.getFileTypeForExtension(String::copyWide(extension.c_str()));
        // The second lookup must return the very object the first one gave, even while other
        // threads add theirs.
        if (!type || type != manager.getFileTypeForExtension(String::copyWide(extension.c_str())))
          ++wrong;
      }
    }
  });
  EXPECT_EQ(0, wrong.load());
}

// The tests below write HKEY_CLASSES_ROOT or scan the real one.

TEST(FileTypesSystemTest, RegisteredExtensions) {
  wchar_t system[MAX_PATH];
  ASSERT_NE(0u, GetSystemDirectoryW(system, MAX_PATH));
  // A module that exists on every Windows system, since the icon is really loaded further down.
  const std::wstring module = std::wstring(system) + L"\\shell32.dll";
  // The extension's default value names a class key, whose default value is the type's name and
  // whose DefaultIcon subkey gives the icon.
  ScopedRegistryKey withIcon(HKEY_CLASSES_ROOT, L".quonfta");
  ASSERT_TRUE(withIcon.setString(nullptr, L"QuonFtA.File"));
  ScopedRegistryKey withIconClass(HKEY_CLASSES_ROOT, L"QuonFtA.File");
  ASSERT_TRUE(withIconClass.setString(nullptr, L"Quon test type A"));
  ScopedRegistryKey icon(HKEY_CLASSES_ROOT, L"QuonFtA.File\\DefaultIcon");
  ASSERT_TRUE(icon.setString(nullptr, L"\"" + module + L"\",-3"));
  // The second extension has a class and a name but no DefaultIcon key, so it must end at stock
  // icon 1.
  ScopedRegistryKey without(HKEY_CLASSES_ROOT, L".quonftb");
  ASSERT_TRUE(without.setString(nullptr, L"QuonFtB.File"));
  ScopedRegistryKey withoutClass(HKEY_CLASSES_ROOT, L"QuonFtB.File");
  ASSERT_TRUE(withoutClass.setString(nullptr, L"Quon test type B"));

  CFileTypesManager manager;
  P<IFileType> a = manager.getFileTypeForExtension(String(L".quonfta"));
  ASSERT_TRUE(a);
  EXPECT_EQ(L"Quon test type A", wide(a->getName()));
  ASSERT_TRUE(a->getIconURI());
  EXPECT_EQ(L"winresicon", wide(a->getIconURI()->getScheme()));
  // Loading shows that the URI made from the quoted registry text really leads to an icon.
  EXPECT_TRUE(getIconFactory()->loadIcon(a->getIconURI().get()));

  // Registered in lower case and asked for in capitals: registry key names ignore case.
  P<IFileType> b = manager.getFileTypeForExtension(String(L".QUONFTB"));
  ASSERT_TRUE(b);
  EXPECT_EQ(L"Quon test type B", wide(b->getName()));
  EXPECT_EQ(L"winresicon:" + stockIconPath(1), iconTextOf(b.get()));
  EXPECT_FALSE(manager.getFileTypeForExtension(String(L".quonftnone")));
}

// For these three the type belongs to the path and not to the extension, as each program or folder
// can have its own icon. The icon therefore comes from the system image list, unlike the stock
// icon that a lookup of .exe alone gives.
TEST(FileTypesSystemTest, FoldersProgramsAndShortcutsHaveTypesPerPath) {
  TestFolder folder;
  ASSERT_TRUE(CreateDirectoryW((folder / L"Sub").c_str(), nullptr));
  ASSERT_TRUE(writeBytes(folder / L"App.exe", "MZ"));
  ASSERT_TRUE(writeBytes(folder / L"Link.lnk", std::string(76, '\0')));
  CFileTypesManager manager;
  const struct {
    const char* name;
    std::wstring path;
    const wchar_t* extension;
  } cases[] = {{"folder", folder / L"Sub\\", L""},
               {"program", folder / L"App.exe", L".exe"},
               {"shortcut", folder / L"Link.lnk", L".lnk"}};
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    P<IURI> uri = getPathes()->pathToURI(String::copyWide(c.path.c_str()));
    P<IFileType> type = manager.getFileTypeForURI(uri.get());
    ASSERT_TRUE(type);
    EXPECT_EQ(0u, iconTextOf(type.get()).find(L"winsysicon:"));
    EXPECT_EQ(std::vector<std::wstring>{c.extension}, extensionsOf(type.get()));
    std::wstring upper = c.path;
    // The path in capitals names the same item, so the lookup must return the same object and not
    // build a second one.
    for (wchar_t& ch : upper) ch = static_cast<wchar_t>(towupper(ch));
    P<IURI> other = getPathes()->pathToURI(String::copyWide(upper.c_str()));
    EXPECT_EQ(type, manager.getFileTypeForURI(other.get()));
  }
}

// What is registered differs between machines, so only general rules are checked: the walk
// completes, and every type, groups included, has a first extension that starts with a dot.
TEST(FileTypesSystemTest, TheRealScanCompletes) {
  Recorder all;
  EXPECT_TRUE(getFileTypesManager()->enumFileTypes(&all, &all));
  EXPECT_FALSE(all.seen.empty());
  for (const P<IFileType>& type : all.seen) {
    std::vector<std::wstring> extensions = extensionsOf(type.get());
    ASSERT_FALSE(extensions.empty());
    EXPECT_EQ(L'.', extensions[0][0]);
  }
}

}  // namespace
}  // namespace win32
}  // namespace quon
