/*
 * Tests CShellFolder and the icon lookup around it in two ways. With COM started on the thread,
 * some tests use the real shell on files in a TestFolder. The others hand a FakeFolder to the
 * CShellFolder, or put scripted file-info answers behind it, to fix which calls are made and in
 * what order. Each fake is given one reference to pass on, and its count is checked after the
 * CShellFolder is gone.
 */
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/errors/CError.h"
#include "quon/core/internal/OverrideForTesting.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/shell/ShellFolderCalls.h"
#include "tests/quon/win32/shell/FakeShellFolder.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"

namespace quon {
namespace win32 {
namespace {

using fake::FakeFolder;
using testing_support::CaseLabel;
using testing_support::ComOnThisThread;
using testing_support::TestFolder;
using testing_support::text;
using testing_support::TOwnedCom;
using testing_support::TOwnedTaskMemory;
using testing_support::wide;

// The path the shell gives for |list|; item data holds folder times, so
// lists of one path made at different moments differ.
std::wstring pathOf(const CItemIDList& list) {
  // Starts zeroed, so that a failed call leaves an empty string to compare. EXPECT is used because
  // ASSERT cannot return from a function that has a result.
  wchar_t path[MAX_PATH] = {};
  EXPECT_TRUE(SHGetPathFromIDListW(list.get(), path));
  return path;
}

TEST(ShellFolderTest, NullAndEmptyListBindTheDesktop) {
  ComOnThisThread com;
  TestFolder folder;
  CItemIDList empty;
  empty.copyFrom(reinterpret_cast<LPCITEMIDLIST>("\0\0"));
  // A null pointer and a list holding only its terminator are different arguments that both have
  // to mean the desktop.
  const CItemIDList* lists[] = {nullptr, &empty};
  for (const CItemIDList* list : lists) {
    CShellFolder shell(list);
    // Only the desktop parses an absolute path into a list that names it.
    P<CItemIDList> parsed = shell.parseDisplayName(nullptr, text(folder.path()));
    // The shell gives a folder's path without a backslash at its end, while TestFolder's path has
    // one.
    EXPECT_EQ(pathOf(*parsed) + L"\\", folder.path()) << (list ? "empty" : "null");
  }
}

TEST(ShellFolderTest, EnumeratesNamesAndAttributesOfTheTestFolder) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"a.txt", "a"));
  ASSERT_TRUE(testing_support::writeBytes(folder / L"b.txt", "b"));
  ASSERT_TRUE(CreateDirectoryW((folder / L"sub").c_str(), nullptr));

  // The desktop turns the absolute path into a list, and the folder is bound from that. Both
  // temporaries are gone after this line, so the new folder cannot depend on them later.
  CShellFolder shell(CShellFolder(nullptr).parseDisplayName(nullptr, text(folder.path())).get());
  const TOwnedCom<IEnumIDList> items(
      shell.enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS));
  ASSERT_NE(items, nullptr);
  std::vector<std::wstring> names, folders;
  LPITEMIDLIST item = nullptr;
  // Next() gives S_OK only when it delivered the one item asked for; S_FALSE ends the loop.
  while (items->Next(1, &item, nullptr) == S_OK) {
    // Every item is task memory that belongs to the caller. Owning it at once frees it however
    // this pass of the loop ends.
    const TOwnedTaskMemory<ITEMIDLIST> owned(item);
    // Both flags together give the name relative to the folder as the parser wants it, with its
    // extension even if Explorer hides extensions. SHGDN_FORPARSING alone gives the full path.
    const std::wstring name = wide(shell.getDisplayName(item, SHGDN_INFOLDER | SHGDN_FORPARSING));
    names.push_back(name);
    EXPECT_EQ(wide(shell.getDisplayName(item, SHGDN_FORPARSING)), folder / name);
    // The result is masked again because a folder may report attributes beyond those asked for.
    if (shell.getAttributes(item, SFGAO_FOLDER) & SFGAO_FOLDER) folders.push_back(name);
    if (name == L"a.txt") {
      // The wording depends on the system and its language, so only the presence of some text is
      // checked.
      const String type = shell.getTypeName(item);
      EXPECT_FALSE(type->isNull());
      EXPECT_GT(type->getLength(), 0);
    }
  }
  // The shell promises no order of enumeration, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"a.txt", L"b.txt", L"sub"}));
  EXPECT_EQ(folders, std::vector<std::wstring>{L"sub"});
}

TEST(ShellFolderTest, ParseErrorsAndTheLongPathRetry) {
  ComOnThisThread com;
  TestFolder folder;
  CShellFolder desktop(nullptr);
  const std::wstring missing = folder / L"missing.txt";
  try {
    desktop.parseDisplayName(nullptr, text(missing));
    ADD_FAILURE() << "a missing path parsed";
  } catch (const CError& error) {
    // The number is HRESULT 0x80070002, file not found, printed as a signed decimal. The whole
    // message is pinned, with the path that was asked for.
    EXPECT_EQ(wide(error.getDescription()),
              L"Error obtaining ITEMIDLIST from path or name:" + missing + L" result:-2147024894");
  }
  // Wine refuses every "\\?\" path at first; the plain form parses.
  EXPECT_EQ(pathOf(*desktop.parseDisplayName(nullptr, text(L"\\\\?\\" + folder.path()))) + L"\\",
            folder.path());
}

TEST(ShellFolderTest, RetryFormsThroughAFakeFolder) {
  // The forms in tried must be asked for in exactly this order. A "\\?\UNC\" prefix is replaced by
  // "\\" and a plain "\\?\" is dropped; a path without the prefix has no second form.
  struct Case {
    const wchar_t* path;
    std::vector<std::wstring> tried;
  } cases[] = {
      {L"\\\\?\\UNC\\server\\share\\x", {L"\\\\?\\UNC\\server\\share\\x", L"\\\\server\\share\\x"}},
      {L"\\\\?\\C:\\x", {L"\\\\?\\C:\\x", L"C:\\x"}},
      {L"C:\\y", {L"C:\\y"}},
  };
  for (const Case& c : cases) {
    FakeFolder fake;
    // Only the last form is accepted, so a prefixed path fails first and has to be retried.
    fake.accepted = c.tried.back();
    fake.AddRef();
    {
      CShellFolder shell(nullptr, &fake);
      if (c.tried.size() > 1) {
        // The fake answers with a list that is just a terminator, so a successful parse gives an
        // empty list.
        EXPECT_TRUE(shell.parseDisplayName(nullptr, text(c.path))->isEmpty()) << c.path;
      } else {
        // Makes the fake refuse the plain path too; the check of parsed below then shows that it
        // was asked for once and not repeated.
        fake.accepted = L"";
        EXPECT_THROW(shell.parseDisplayName(nullptr, text(c.path)), CError) << c.path;
      }
    }
    EXPECT_EQ(fake.parsed, c.tried) << c.path;
    // Checked after the inner block, when the CShellFolder has released the reference it was
    // given. Any other count means a reference was leaked or released twice.
    EXPECT_EQ(fake.extraReferences(), 0u) << c.path;
  }
}

TEST(ShellFolderTest, IconIndexAndLocationThroughAFakeFolder) {
  // One item with a count of 4, which covers itself and the data bytes 1 and 2, followed by the
  // zero count that ends the list.
  const BYTE raw[] = {4, 0, 1, 2, 0, 0};
  const auto item = reinterpret_cast<LPCITEMIDLIST>(raw);
  for (bool offered : {false, true}) {
    FakeFolder fake;
    fake.icon = fake.extract = offered;
    fake.AddRef();
    {
      CShellFolder shell(nullptr, &fake);
      EXPECT_EQ(shell.getIconIndex(item, false), offered ? 7 : -1);
      EXPECT_EQ(shell.getIconIndex(item, true), offered ? 8 : -1);
      String file;
      int index = 0;
      EXPECT_EQ(shell.getIconLocation(item, true, file, index), offered);
      // The index starts at 0, so -1 shows that a failed lookup still writes it. The open form
      // gives the fake's -4.
      EXPECT_EQ(index, offered ? -4 : -1);
      if (offered) {
        EXPECT_EQ(wide(file), L"C:\\icons.dll");
      } else {
        EXPECT_TRUE(file->isNull());
      }
    }
    EXPECT_EQ(fake.extraReferences(), 0u) << offered;
  }
}

// The shell's file-info answers for the icon tests: the flags of every
// call, and what the answering call gives.
struct FileInfoScript {
  std::vector<UINT> flags;
  int answeringCall = 0;  // 1-based; 0: none answers
  HICON icon = nullptr;
  int index = -1;
};
DWORD_PTR WINAPI scriptedFileInfo(LPCWSTR, DWORD, SHFILEINFOW* info, UINT, UINT flags) {
  // SHGetFileInfoW has no parameter for caller data, so the script is found through the installed
  // override. That override holds a pointer, hence the two dereferences.
  FileInfoScript& script = **quon::internal::OverrideForTesting<FileInfoScript*>::installed();
  // Recorded before the comparison, so the size is the 1-based number of this call. With
  // answeringCall at 0 none matches and each call fails.
  script.flags.push_back(flags);
  if (static_cast<int>(script.flags.size()) != script.answeringCall) return 0;
  // Only the answering call fills the structure; a failing one leaves it as the caller prepared
  // it.
  info->hIcon = script.icon;
  info->iIcon = script.index;
  return 1;
}

// Puts |answers| behind the shell folders' SHGetFileInfoW while it lives.
class ScopedFileInfo {
 public:
  // Only the address of the answers is kept, so they must outlive this object. The tests declare
  // them first for that reason.
  explicit ScopedFileInfo(FileInfoScript& answers)
      : calls_(ShellFolderCalls{&scriptedFileInfo}), script_(&answers) {}

 private:
  quon::internal::OverrideForTesting<ShellFolderCalls> calls_;
  quon::internal::OverrideForTesting<FileInfoScript*> script_;
};

TEST(ShellFolderTest, ShellIconAttempts) {
  // The stock icon is shared and must not be destroyed; the copy is a separate handle.
  HICON handle = CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
  // There are up to three attempts, each with its own flags, and the open form adds 2 to each:
  // 0xC029 becomes 0xC02B. The first answer ends the attempts. An index gives a "winsysicon" URI
  // and a handle without an index gives "winHandle". An answer with neither gives no URI, and no
  // further attempt is made.
  struct Case {
    const char* name;
    bool open;
    int answeringCall;
    HICON icon;
    int index;
    std::vector<UINT> flags;
    const wchar_t* scheme;  // null: no URI
  } cases[] = {
      {"first answers with an index", false, 1, nullptr, 5, {0xC029}, L"winsysicon"},
      {"open form of all three", true, 0, nullptr, -1, {0xC02B, 0x400B, 0x812B}, nullptr},
      {"second answers", false, 2, nullptr, 4, {0xC029, 0x4009}, L"winsysicon"},
      {"third answers with a handle", false, 3, handle, -1, {0xC029, 0x4009, 0x8129}, L"winHandle"},
      {"an answer with neither", false, 1, nullptr, -1, {0xC029}, nullptr},
  };
  // A null list is enough here, because the scripted function ignores the item it is asked about.
  CItemIDList list;
  for (const Case& c : cases) {
    FileInfoScript answers;
    answers.answeringCall = c.answeringCall;
    answers.icon = c.icon;
    answers.index = c.index;
    ScopedFileInfo installed(answers);
    P<IURI> uri = iconURIForItemIDList(&list, c.open);
    // Compares the number of attempts, their order and their flags in one step.
    EXPECT_EQ(answers.flags, c.flags) << c.name;
    if (c.scheme) {
      ASSERT_TRUE(uri) << c.name;
      EXPECT_TRUE(uri->isScheme(String(c.scheme))) << c.name << ": " << wide(uri->toString());
    } else {
      EXPECT_FALSE(uri) << c.name;
    }
  }
}

TEST(ShellFolderTest, IconURIFallsThroughItsSteps) {
  const BYTE raw[] = {4, 0, 1, 2, 0, 0};
  const auto item = reinterpret_cast<LPCITEMIDLIST>(raw);
  // With both interfaces offered, the image-list index wins over the icon file. The file is used
  // only when there is no index, and its index, -3 for the closed form, becomes the fragment of
  // the URI.
  struct Case {
    const char* name;
    bool icon, extract;
    const wchar_t* expected;  // null: no URI
  } cases[] = {
      {"image-list index", true, true, L"winsysicon:7"},
      {"icon file", false, true, L"iconfile:///C:/icons.dll#-3"},
      {"nothing", false, false, nullptr},
  };
  for (const Case& c : cases) {
    FileInfoScript answers;  // the shell's own query fails
    ScopedFileInfo installed(answers);
    FakeFolder fake;
    fake.icon = c.icon;
    fake.extract = c.extract;
    fake.AddRef();
    {
      CShellFolder shell(nullptr, &fake);
      P<IURI> uri = shell.getIconURI(item, false);
      if (c.expected) {
        ASSERT_TRUE(uri) << c.name;
        EXPECT_EQ(wide(uri->toString()), c.expected) << c.name;
      } else {
        EXPECT_FALSE(uri) << c.name;
      }
    }
    // All three file-info attempts were made in every case, even where the folder could supply an
    // index: the shell is asked before the folder's own interfaces.
    EXPECT_EQ(answers.flags.size(), 3u) << c.name;
    EXPECT_EQ(fake.extraReferences(), 0u) << c.name;
  }
}

TEST(ShellFolderTest, IconOfARealFile) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"a.txt", "a"));
  CShellFolder shell(CShellFolder(nullptr).parseDisplayName(nullptr, text(folder.path())).get());
  // A folder parses a name relative to itself, so this list names the file within the folder and
  // not from the desktop.
  P<CItemIDList> item = shell.parseDisplayName(nullptr, String(L"a.txt"));
  P<IURI> uri = shell.getIconURI(item->get(), false);
  ASSERT_TRUE(uri);
  // Which of the two comes back depends on the system's answer, so both schemes are accepted.
  EXPECT_TRUE(uri->isScheme(String("winsysicon")) || uri->isScheme(String("winHandle")))
      << wide(uri->toString());
  // Wine's folders offer no IShellIcon.
  EXPECT_EQ(shell.getIconIndex(item->get(), false), -1);
}

// Items handed to a folder are not null; a null one stops at a check before
// the folder is asked.
TEST(ShellFolderDeathTest, EveryItemQueryChecksItsItemAgainstNull) {
  struct Case {
    const char* name;
    std::function<void(CShellFolder&)> call;
  };
  const Case cases[] = {
      {"getAttributes", [](CShellFolder& f) { f.getAttributes(nullptr, SFGAO_FOLDER); }},
      {"getDisplayName", [](CShellFolder& f) { f.getDisplayName(nullptr, SHGDN_NORMAL); }},
      {"getTypeName", [](CShellFolder& f) { f.getTypeName(nullptr); }},
      {"getIconIndex", [](CShellFolder& f) { f.getIconIndex(nullptr, false); }},
      {"getIconLocation",
       [](CShellFolder& f) {
         String file;
         int index = 0;
         f.getIconLocation(nullptr, false, file, index);
       }},
      {"getIconURI", [](CShellFolder& f) { f.getIconURI(nullptr, false); }},
  };
  for (const Case& c : cases) {
    // Names the case in a failure report, since the message below is the same for each.
    CaseLabel label(c.name);
    // The fake and the folder are built inside the statement, so they exist only in the child
    // process that is expected to die.
    EXPECT_DEATH(
        {
          FakeFolder fake;
          fake.AddRef();
          CShellFolder folder(nullptr, &fake);
          c.call(folder);
        },
        "check failed: item");
  }
  // This function takes a whole list from the desktop down and not an item of a folder, so its
  // check names a different argument.
  EXPECT_DEATH(iconURIForItemIDList(nullptr, false), "check failed: absoluteList");
}

}  // namespace
}  // namespace win32
}  // namespace quon
