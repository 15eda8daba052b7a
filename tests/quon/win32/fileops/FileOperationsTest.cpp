// The system object's file operations, every one inside the test's own
// folders (see SafeURIs.h; the program's main refuses to run outside the
// harness's sandboxed Wine home).

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwctype>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/core/SystemUriPath.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "tests/quon/win32/fileops/SafeURIs.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/DirectoryLink.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using quon::IURI;
using quon::P;
using quon::String;
using testing_support::CaseLabel;
using testing_support::ComOnThisThread;
using testing_support::exists;
using testing_support::isFolder;
using testing_support::nullForInvalid;
using testing_support::OwnedHandle;
using testing_support::OwnedSearch;
using testing_support::readBytes;
using testing_support::safePath;
using testing_support::safeURI;
using testing_support::TestFolder;
using testing_support::text;
using testing_support::uriOf;
using testing_support::uriText;
using testing_support::wide;
using testing_support::writeBytes;

quon::ISystem& sys() { return *quon::getSystem(); }

// The description of what |action| raised as |Error|; fails without one.
template <class Error>
std::wstring raisedText(const std::function<void()>& action) {
  // Classes derived from Error are caught as well. An exception of any other class passes through
  // and fails the test in the framework.
  try {
    action();
  } catch (const Error& error) {
    return wide(error.getDescription());
  }
  // Does not leave the test. The caller goes on with an empty text, so its checks of the message
  // fail too.
  ADD_FAILURE() << "nothing of the expected class was raised";
  return std::wstring();
}

// The entries of |folder| (ending with a backslash) but "." and "..".
int itemsIn(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  // FindFirstFileW reports failure as INVALID_HANDLE_VALUE, which is not null, so it is turned
  // into null before the owner's test for emptiness can work.
  const OwnedSearch search(nullForInvalid(FindFirstFileW((folder + L"*").c_str(), &entry)));
  // A folder that does not exist counts as 0 just like an empty one.
  if (!search) return 0;
  int count = 0;
  // The first entry came with FindFirstFileW, so it is counted before the search moves on.
  do {
    // Looks at the first character only, so the items to be counted need names that do not begin
    // with a dot.
    if (entry.cFileName[0] != L'.') ++count;
  } while (FindNextFileW(search.get(), &entry));
  return count;
}

bool contains(const std::wstring& text, const std::wstring& part) {
  return text.find(part) != std::wstring::npos;
}

// A unique name is the prefix, eight hex digits and the suffix: "pre0012ABCD.tmp" would be one.
// The item has to exist when the call returns, since a name that was only picked could be taken by
// someone else.
TEST(UniqueNamesTest, PrefixEightHexDigitsSuffixAndTheItemExists) {
  TestFolder folder;
  // The folder URI is a folder also without its final "/".
  const P<IURI> base = safeURI(folder.path(), L"made\\");
  const P<IURI> noSlash = safeURI(folder.path(), L"made");
  CreateDirectoryW(safePath(folder.path(), L"made").c_str(), nullptr);
  struct Case {
    const char* name;
    // A function and not a finished URI, so that the item is made inside the loop, under the label
    // of its case.
    std::function<P<IURI>()> make;
    bool folderForm;
  } cases[] = {
      {"file", [&] { return sys().createUniqueFile(base.get(), String(L"pre"), String(L".tmp")); },
       false},
      {"folder",
       [&] { return sys().createUniqueFolder(base.get(), String(L"pre"), String(L".d")); }, true},
      {"file, folder URI without final slash",
       [&] { return sys().createUniqueFile(noSlash.get(), String(L"pre"), String(L".tmp")); },
       false},
      {"folder, folder URI without final slash",
       [&] { return sys().createUniqueFolder(noSlash.get(), String(L"pre"), String(L".d")); },
       true},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const P<IURI> made = c.make();
    ASSERT_TRUE(made);
    std::wstring name = wide(made->getPath());
    // |base| ends in "made/". An item made beside the folder, which a missing final slash could
    // cause, would not contain it.
    EXPECT_TRUE(contains(uriText(made), uriText(base))) << uriText(made);
    if (c.folderForm) {
      // A folder's URI ends in "/" and a file's does not. The slash is cut off so that the search
      // for the last one finds the start of the name.
      ASSERT_EQ(L'/', name.back());
      name.pop_back();
    }
    name = name.substr(name.find_last_of(L'/') + 1);
    const std::wstring suffix = c.folderForm ? L".d" : L".tmp";
    // Asserted because the cuts below rely on it: the digits start at 3 and the suffix at 3 + 8 =
    // 11, and substr throws when it starts past the end.
    ASSERT_EQ(3 + 8 + suffix.size(), name.size()) << name;
    EXPECT_EQ(L"pre", name.substr(0, 3));
    EXPECT_EQ(suffix, name.substr(11));
    for (wchar_t digit : name.substr(3, 8)) {
      // Digits above 9 have to be capitals; "a" to "f" fail.
      EXPECT_TRUE(std::iswdigit(digit) || (digit >= L'A' && digit <= L'F')) << name;
    }
    const std::wstring path = safePath(folder.path(), L"made\\" + name);
    EXPECT_TRUE(c.folderForm ? isFolder(path) : exists(path)) << path;
    ++ran;
  }
  EXPECT_EQ(4, ran);
}

TEST(UniqueNamesTest, TemporaryFormsLandInTheTemporaryFolder) {
  const std::wstring temp = uriText(sys().getTempFolder());
  ASSERT_FALSE(temp.empty());
  const P<IURI> file = sys().createTempFile(String(L"quon"), String(L".tmp"));
  const P<IURI> made = sys().createTempFolder(String(L"quon"), String(L""));
  const std::wstring fileText = uriText(file);
  const std::wstring folderText = uriText(made);
  // Deleted below only when they are what the operations made: a new
  // name directly inside the temporary folder.
  ASSERT_EQ(temp, fileText.substr(0, temp.size()));
  ASSERT_EQ(temp, folderText.substr(0, temp.size()));
  // The file has no "/" after the temporary folder's text, and the folder's only one is its last
  // character. Both therefore lie directly inside and not deeper. These are ASSERTs because
  // leaving the test is what keeps the deletions below from running on anything else.
  ASSERT_EQ(std::wstring::npos, fileText.find(L'/', temp.size()));
  ASSERT_EQ(folderText.size() - 1, folderText.find(L'/', temp.size()));
  EXPECT_TRUE(sys().exists(file.get()));
  EXPECT_TRUE(sys().folderExists(made.get()));
  EXPECT_TRUE(sys().deleteFile(file.get()));
  EXPECT_TRUE(sys().deleteFolder(made.get()));
}

// deleteFile() answers false when there is nothing for it to delete, be it a missing file or a URI
// that names no file, and raises only when a deletion fails. DeleteFileW refuses read-only files,
// so the true for that case means that the attribute was dealt with on the way.
TEST(DeleteFileTest, AnswersAndEffects) {
  TestFolder folder;
  const std::wstring readOnly = safePath(folder.path(), L"read-only.txt");
  ASSERT_TRUE(writeBytes(readOnly, "x"));
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  struct Case {
    const char* name;
    P<IURI> uri;
    bool deleted;
  } cases[] = {
      {"missing", safeURI(folder.path(), L"missing.txt"), false},
      {"read-only file", safeURI(folder.path(), L"read-only.txt"), true},
      {"another scheme", uriOf(L"http://example.com/read-only.txt"), false},
      {"empty URI", uriOf(L""), false},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_EQ(c.deleted, sys().deleteFile(c.uri.get()));
  }
  // Makes sure that the true in the loop was not just an answer.
  EXPECT_FALSE(exists(readOnly));
}

TEST(DeleteFileTest, AFileHeldOpenRaisesAndStaysReadOnly) {
  TestFolder folder;
  const std::wstring path = safePath(folder.path(), L"held.txt");
  ASSERT_TRUE(writeBytes(path, "x"));
  // The attribute has to be cleared before a deletion can work, so the failing call below has
  // something to restore.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
  // Share mode 0 lets nobody else open the file, not even to delete it, so the deletion fails for
  // as long as |held| lives.
  OwnedHandle held(nullForInvalid(
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)));
  ASSERT_NE(nullptr, held);
  const P<IURI> uri = safeURI(folder.path(), L"held.txt");
  const std::wstring message = raisedText<quon::CError>([&] { sys().deleteFile(uri.get()); });
  // The file cannot be removed while it is open, so the handle is closed as soon as the message is
  // there.
  held.reset();
  EXPECT_TRUE(contains(message, L"Error deleting the file '" + path + L"' (")) << message;
  // The text of the system error belongs between the parentheses; a placeholder still standing
  // there was never filled.
  EXPECT_FALSE(contains(message, L"%MSG%")) << message;
  // A deletion that fails must leave the file as it was, with the attribute back in place.
  EXPECT_NE(0u, GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The three outcomes of deleteFolder(): true for an empty folder, false for a missing one, and an
// error for one with contents, which stay where they are.
TEST(DeleteFolderTest, EmptyMissingAndNotEmpty) {
  TestFolder folder;
  CreateDirectoryW(safePath(folder.path(), L"empty").c_str(), nullptr);
  CreateDirectoryW(safePath(folder.path(), L"full").c_str(), nullptr);
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"full\\f.txt"), "x"));
  EXPECT_TRUE(sys().deleteFolder(safeURI(folder.path(), L"empty\\").get()));
  EXPECT_FALSE(isFolder(safePath(folder.path(), L"empty")));
  EXPECT_FALSE(sys().deleteFolder(safeURI(folder.path(), L"missing\\").get()));
  const P<IURI> full = safeURI(folder.path(), L"full\\");
  const std::wstring message = raisedText<quon::CError>([&] { sys().deleteFolder(full.get()); });
  EXPECT_TRUE(contains(message, L"Error deleting the folder '")) << message;
  EXPECT_TRUE(exists(safePath(folder.path(), L"full\\f.txt")));
}

TEST(DeleteFolderRecursivelyTest, RelativeURIsResolveAgainstTheCurrentFolder) {
  ComOnThisThread com;
  TestFolder folder;
  // Parents come before their sub-folders, as CreateDirectoryW makes one level at a time.
  for (const wchar_t* name : {L"work", L"work\\sub", L"work\\shell", L"above"}) {
    CreateDirectoryW(safePath(folder.path(), name).c_str(), nullptr);
  }
  for (const wchar_t* name : {L"work\\sub\\a.txt", L"work\\shell\\b.txt", L"above\\c.txt"}) {
    ASSERT_TRUE(writeBytes(safePath(folder.path(), name), "x"));
  }
  // The current folder belongs to the whole process, and Windows does not remove a folder that is
  // current. |current| is declared after |folder| and is therefore destroyed before it.
  testing_support::ScopedCurrentDirectory current(safePath(folder.path(), L"work"));
  ASSERT_TRUE(current.entered());
  // Three forms of relative URI: without a final slash, with one, and one that climbs out of the
  // current folder. The second goes through the shell.
  EXPECT_TRUE(sys().deleteFolderRecursively(uriOf(L"sub").get()));
  EXPECT_TRUE(sys().deleteFolderViaShell(uriOf(L"shell/").get()));
  EXPECT_TRUE(sys().deleteFolderRecursively(uriOf(L"../above/").get()));
  for (const wchar_t* name : {L"work\\sub", L"work\\shell", L"above"}) {
    EXPECT_FALSE(isFolder(safePath(folder.path(), name))) << wide(String(name));
  }
  // A relative URI that was resolved to its base instead would have taken this folder away.
  EXPECT_TRUE(isFolder(safePath(folder.path(), L"work")));
}

TEST(DeleteFolderRecursivelyTest, AURIWithoutFinalSlashDeletesTheFolderOnly) {
  TestFolder folder;
  // "tree-sibling" begins with the name of the folder to delete. A search for "tree*", as a
  // missing separator would give, would find it as well.
  for (const wchar_t* name : {L"tree", L"tree\\sub", L"tree-sibling"}) {
    CreateDirectoryW(safePath(folder.path(), name).c_str(), nullptr);
  }
  for (const wchar_t* name : {L"tree\\a.txt", L"tree\\sub\\b.txt", L"tree-sibling\\c.txt"}) {
    ASSERT_TRUE(writeBytes(safePath(folder.path(), name), "x"));
  }
  // A read-only file inside must not stop the deletion of the tree.
  SetFileAttributesW(safePath(folder.path(), L"tree\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(sys().deleteFolderRecursively(safeURI(folder.path(), L"tree").get()));
  EXPECT_FALSE(isFolder(safePath(folder.path(), L"tree")));
  EXPECT_TRUE(exists(safePath(folder.path(), L"tree-sibling\\c.txt")));
  // The folder is gone by now, which is answered with false and not with an error.
  EXPECT_FALSE(sys().deleteFolderRecursively(safeURI(folder.path(), L"tree").get()));
}

// victim\ (two files, a sub-folder with a file) and tree\ (a file, a
// sub-folder with a file, and a link to victim). Whatever happens to the
// link, nothing behind it may change.
class LinkedTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"victim", L"victim\\inner", L"tree", L"tree\\sub", L"source"}) {
      CreateDirectoryW(safePath(folder_.path(), name).c_str(), nullptr);
    }
    for (const wchar_t* name : kVictimFiles)
      ASSERT_TRUE(writeBytes(safePath(folder_.path(), name), "v"));
    for (const wchar_t* name : {L"tree\\t.txt", L"tree\\sub\\s.txt", L"source\\new.txt"}) {
      ASSERT_TRUE(writeBytes(safePath(folder_.path(), name), "t"));
    }
    link_ = safePath(folder_.path(), L"tree\\link");
    // An ASSERT that fails in SetUp() skips the test body, so no deletion runs on a half-built
    // tree; TearDown() still runs.
    ASSERT_TRUE(testing_support::makeDirectoryLink(link_, safePath(folder_.path(), L"victim")));
    // Makes sure that a real link is in place. An ordinary folder called "link" would make these
    // tests say nothing about links.
    ASSERT_NE(0u, GetFileAttributesW(link_.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
  }
  // Runs before |folder_| is destroyed, so the test folder no longer holds a link when its own
  // time comes. It also runs after an operation that has removed the link already.
  void TearDown() override { testing_support::removeDirectoryLink(link_); }

  // The operation either removed the link (Windows) or raised
  // DeleteFolderFailed naming it (Wine cannot remove a link to a folder
  // that is not empty); the victim is untouched either way.
  void expectVictimIntact(const std::function<void()>& operation) {
    try {
      operation();
      // GetFileAttributesW looks at the link itself and not at its target, so this answer means
      // that the link is gone.
      EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(link_.c_str()));
    } catch (const quon::CError& error) {
      const std::wstring message = wide(error.getDescription());
      EXPECT_TRUE(contains(message, L"Error deleting the folder '")) << message;
      EXPECT_TRUE(contains(message, L"link")) << message;
    }
    for (const wchar_t* name : kVictimFiles) {
      EXPECT_EQ("v", readBytes(safePath(folder_.path(), name))) << wide(String(name));
    }
  }

  static constexpr const wchar_t* kVictimFiles[3] = {L"victim\\one.txt", L"victim\\two.txt",
                                                     L"victim\\inner\\three.txt"};
  TestFolder folder_;
  std::wstring link_;
};

TEST_F(LinkedTreeTest, RecursiveDeleteOfTheTreeStaysOutOfTheLink) {
  expectVictimIntact(
      [&] { sys().deleteFolderRecursively(safeURI(folder_.path(), L"tree\\").get()); });
  // The ordinary items have to be gone in both outcomes, also when the link could not be removed
  // and the call raised.
  EXPECT_FALSE(exists(safePath(folder_.path(), L"tree\\t.txt")));
  EXPECT_FALSE(exists(safePath(folder_.path(), L"tree\\sub\\s.txt")));
}

TEST_F(LinkedTreeTest, RecursiveDeleteOfTheLinkItselfRemovesOnlyTheLink) {
  // The final slash makes the path look like that of the folder behind the link. Only the link may
  // go; a deletion that followed it would empty the victim.
  expectVictimIntact(
      [&] { sys().deleteFolderRecursively(safeURI(folder_.path(), L"tree\\link\\").get()); });
  EXPECT_TRUE(exists(safePath(folder_.path(), L"tree\\t.txt")));
}

TEST_F(LinkedTreeTest, OverwritingFolderMoveStaysOutOfTheLink) {
  // Here the link lies in the old destination, which an overwriting move has to clear away.
  expectVictimIntact([&] {
    sys().moveFolder(safeURI(folder_.path(), L"source\\").get(),
                     safeURI(folder_.path(), L"tree\\").get(), true);
  });
  // The new contents are in place even when clearing away the old destination raised because of
  // the link.
  EXPECT_TRUE(exists(safePath(folder_.path(), L"tree\\new.txt")));
}

TEST(MoveTest, OntoAnExistingItem) {
  struct Case {
    const char* name;
    bool folders;
    bool overwrite;
  } cases[] = {{"file kept", false, false},
               {"file replaced", false, true},
               {"folder kept", true, false},
               {"folder replaced", true, true}};
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // Each case starts in a folder of its own, as a move without overwriting leaves its items
    // behind.
    TestFolder folder;
    const std::wstring from = safePath(folder.path(), L"from");
    const std::wstring to = safePath(folder.path(), L"to");
    if (c.folders) {
      CreateDirectoryW(from.c_str(), nullptr);
      CreateDirectoryW(to.c_str(), nullptr);
      // Both folders hold a file of the same name, so its content tells which of the two now
      // stands at the destination.
      ASSERT_TRUE(writeBytes(from + L"\\inside.txt", "new"));
      ASSERT_TRUE(writeBytes(to + L"\\inside.txt", "old"));
    } else {
      ASSERT_TRUE(writeBytes(from, "new"));
      ASSERT_TRUE(writeBytes(to, "old"));
    }
    // Folders are given with a final slash here, files without one.
    const std::wstring suffix = c.folders ? L"\\" : L"";
    const P<IURI> source = safeURI(folder.path(), L"from" + suffix);
    const P<IURI> destination = safeURI(folder.path(), L"to" + suffix);
    auto move = [&] {
      if (c.folders) {
        sys().moveFolder(source.get(), destination.get(), c.overwrite);
      } else {
        sys().moveFile(source.get(), destination.get(), c.overwrite);
      }
    };
    // The file whose content shows the result: the destination itself, or the one inside it.
    const std::wstring content = c.folders ? to + L"\\inside.txt" : to;
    if (c.overwrite) {
      move();
      EXPECT_EQ("new", readBytes(content));
      // The source has to be gone, or the item was copied and not moved.
      EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(from.c_str()));
      // Nothing of the old destination is left beside it.
      EXPECT_EQ(1, itemsIn(folder.path()));
    } else {
      // Without overwriting, a taken destination raises, and the text is compared as a whole: both
      // URIs, then "'." with no system message behind it.
      const std::wstring message = raisedText<quon::CFileError>(move);
      const std::wstring expected =
          std::wstring(c.folders ? L"Error moving folder '" : L"Error moving file '") +
          uriText(source) + L"' to '" + uriText(destination) + L"'.";
      EXPECT_EQ(expected, message);
      // The refused move must not have touched the destination.
      EXPECT_EQ("old", readBytes(content));
    }
    ++ran;
  }
  EXPECT_EQ(4, ran);
}

// Overwriting replaces an item by one of its own kind only. A file onto a folder and a folder onto
// a file are refused with either value of the flag.
TEST(MoveTest, OntoAnItemOfTheOtherKindRaisesBeforeAnythingMoves) {
  struct Case {
    const char* name;
    bool folders;  // a folder moved onto a file, else a file onto a folder
    bool overwrite;
  } cases[] = {{"file onto a folder", false, false},
               {"file onto a folder, overwriting", false, true},
               {"folder onto a file", true, false},
               {"folder onto a file, overwriting", true, true}};
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    TestFolder folder;
    const std::wstring file = safePath(folder.path(), L"file.txt");
    const std::wstring inner = safePath(folder.path(), L"folder\\inside.txt");
    CreateDirectoryW(safePath(folder.path(), L"folder").c_str(), nullptr);
    ASSERT_TRUE(writeBytes(file, "file"));
    ASSERT_TRUE(writeBytes(inner, "inside"));
    const P<IURI> fileURI = safeURI(folder.path(), L"file.txt");
    // Without a final "/", as a file's destination is written.
    const P<IURI> folderURI = safeURI(folder.path(), L"folder");
    // Raw pointers, so that the direction can be chosen in one line; the two P above own the URIs
    // until the end of the case.
    const IURI* source = c.folders ? folderURI.get() : fileURI.get();
    const IURI* destination = c.folders ? fileURI.get() : folderURI.get();
    const std::wstring message = raisedText<quon::CFileError>([&] {
      if (c.folders) {
        sys().moveFolder(source, destination, c.overwrite);
      } else {
        sys().moveFile(source, destination, c.overwrite);
      }
    });
    // The same text as for a destination that is taken by an item of the same kind.
    EXPECT_EQ(std::wstring(c.folders ? L"Error moving folder '" : L"Error moving file '") +
                  wide(source->toString()) + L"' to '" + wide(destination->toString()) + L"'.",
              message);
    EXPECT_EQ("file", readBytes(file));
    EXPECT_EQ("inside", readBytes(inner));
    // Nothing was set aside beside them.
    EXPECT_EQ(2, itemsIn(folder.path()));
    ++ran;
  }
  EXPECT_EQ(4, ran);
}

// Windows does not move a folder to another volume by renaming it, so a destination on a second
// file system makes the move fail after overwriting was asked for. The old destination has to
// survive that.
TEST(MoveTest, AFailingFolderMoveKeepsTheOldDestination) {
  const char* other = std::getenv("QUON_OTHER_VOLUME_FOLDER");
  ASSERT_TRUE(other != nullptr && *other != 0)
      << "the harness names no folder on a second file system (QUON_OTHER_VOLUME_FOLDER)";
  // Wine shows the Unix root as drive Z:, so a variable holding /mnt/other leads to
  // Z:\mnt\other\move-test\. Each char is widened by itself, which suits an ASCII path.
  std::wstring otherFolder = L"Z:";
  for (const char* c = other; *c; ++c) otherFolder += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  otherFolder += L"\\move-test\\";
  // Clears what an interrupted run may have left, since CreateDirectoryW fails on a folder that
  // exists.
  testing_support::removeTree(otherFolder);
  ASSERT_TRUE(CreateDirectoryW(otherFolder.c_str(), nullptr));
  TestFolder folder;
  CreateDirectoryW(safePath(folder.path(), L"from").c_str(), nullptr);
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"from\\new.txt"), "new"));
  CreateDirectoryW(safePath(otherFolder, L"to").c_str(), nullptr);
  ASSERT_TRUE(writeBytes(safePath(otherFolder, L"to\\old.txt"), "old"));
  CreateDirectoryW(safePath(folder.path(), L"probe").c_str(), nullptr);
  // Tries the very thing that must not work. If an empty folder can be moved across, both places
  // are on one file system, and the move below would succeed and prove nothing.
  const bool oneFileSystem =
      MoveFileW(safePath(folder.path(), L"probe").c_str(), safePath(otherFolder, L"probe").c_str());
  // Cleans up before the ASSERT, which leaves the test at once when it fails.
  if (oneFileSystem) testing_support::removeTree(otherFolder);
  ASSERT_FALSE(oneFileSystem) << "a folder moves between the test folder and " << other
                              << ": one file system";
  const std::wstring message = raisedText<quon::CFileError>([&] {
    sys().moveFolder(safeURI(folder.path(), L"from\\").get(), safeURI(otherFolder, L"to\\").get(),
                     true);
  });
  EXPECT_TRUE(contains(message, L"Error moving folder '")) << message;
  // The old folder must be back under its own name with its contents, wherever it was kept during
  // the attempt.
  EXPECT_EQ("old", readBytes(safePath(otherFolder, L"to\\old.txt")));
  // The source is still complete, so a failed move loses neither side.
  EXPECT_EQ("new", readBytes(safePath(folder.path(), L"from\\new.txt")));
  testing_support::removeTree(otherFolder);
}

TEST(CopyFileTest, FailIfExistsAndURIsWithoutPath) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"a.txt"), "a"));
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"b.txt"), "b"));
  const P<IURI> a = safeURI(folder.path(), L"a.txt");
  const P<IURI> b = safeURI(folder.path(), L"b.txt");
  // The last argument is true for overwriting, the reverse of the last argument of CopyFileW. With
  // false, an existing destination raises and keeps its content.
  const std::wstring message =
      raisedText<quon::CFileError>([&] { sys().copyFile(a.get(), b.get(), false); });
  // Unlike the text of a refused move, this one goes on with "(" and the system's message.
  EXPECT_TRUE(
      contains(message, L"Error copying file '" + uriText(a) + L"' to '" + uriText(b) + L"' ("))
      << message;
  EXPECT_EQ("b", readBytes(safePath(folder.path(), L"b.txt")));
  sys().copyFile(a.get(), b.get(), true);
  EXPECT_EQ("a", readBytes(safePath(folder.path(), L"b.txt")));
  const P<IURI> elsewhere = uriOf(L"http://example.com/a.txt");
  // A source that has no file path is an invalid argument here, while deleteFile() just answers
  // false for such a URI.
  EXPECT_THROW(sys().copyFile(elsewhere.get(), b.get(), true), quon::CInvalidArgError);
}

TEST(CreateFolderTest, Cases) {
  TestFolder folder;
  // Creates the missing parents a and a\b along the way.
  sys().createFolder(safeURI(folder.path(), L"a\\b\\c").get(), false);
  EXPECT_TRUE(isFolder(safePath(folder.path(), L"a\\b\\c")));
  sys().createFolder(safeURI(folder.path(), L"a\\b\\c").get(), false);  // exists: nothing
  // With true the folder has to be new: this one does not exist yet, so it is created without an
  // error.
  sys().createFolder(safeURI(folder.path(), L"new\\").get(), true);
  EXPECT_TRUE(isFolder(safePath(folder.path(), L"new")));
  // The same flag on a folder that exists raises, where false let it pass in silence.
  const P<IURI> existing = safeURI(folder.path(), L"a\\b\\");
  const std::wstring message =
      raisedText<quon::CError>([&] { sys().createFolder(existing.get(), true); });
  EXPECT_TRUE(contains(message, L"Error creating the folder '" + uriText(existing) + L"' ("))
      << message;
}

TEST(ShellDeletionTest, Cases) {
  ComOnThisThread com;
  TestFolder folder;
  // a1.txt and a2.txt are what the wildcard case would match.
  for (const wchar_t* name : {L"gone.txt", L"a1.txt", L"a2.txt"}) {
    ASSERT_TRUE(writeBytes(safePath(folder.path(), name), "x"));
  }
  CreateDirectoryW(safePath(folder.path(), L"gone-folder").c_str(), nullptr);
  // Gives the folder contents, which the shell has to delete along with it.
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"gone-folder\\f.txt"), "x"));
  struct Case {
    const char* name;
    P<IURI> uri;
    // Chooses between deleteFolderViaShell() and deleteFileViaShell().
    bool folder;
    bool result;
    const wchar_t* gone;  // relative path that must be gone afterwards, or null
  } cases[] = {
      {"file", safeURI(folder.path(), L"gone.txt"), false, true, L"gone.txt"},
      {"missing file", safeURI(folder.path(), L"missing.txt"), false, false, nullptr},
      {"wildcard", safeURI(folder.path(), L"a*.txt"), false, false, nullptr},
      {"folder with final slash", safeURI(folder.path(), L"gone-folder\\"), true, true,
       L"gone-folder"},
      {"another scheme", uriOf(L"http://example.com/a1.txt"), false, false, nullptr},
      {"another scheme, folder", uriOf(L"http://example.com/x/"), true, false, nullptr},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // The shell's file operations expand wildcards in the names they are given, so a*.txt has to
    // be turned down before it reaches them. Nothing to delete is answered with false.
    EXPECT_EQ(c.result, c.folder ? sys().deleteFolderViaShell(c.uri.get())
                                 : sys().deleteFileViaShell(c.uri.get()));
    if (c.gone) {
      EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
                GetFileAttributesW(safePath(folder.path(), c.gone).c_str()));
    }
  }
  // Both files survive the wildcard, and a1.txt also survives the http URI that ends in its name.
  EXPECT_TRUE(exists(safePath(folder.path(), L"a1.txt")));
  EXPECT_TRUE(exists(safePath(folder.path(), L"a2.txt")));
}

// The error texts name paths and URIs as they are, also when those hold
// placeholders of the texts themselves.
TEST(FileErrorTextTest, ADeletedPathHoldingMSGIsNamedAsItIs) {
  TestFolder folder;
  const std::wstring path = safePath(folder.path(), L"%MSG%.txt");
  ASSERT_TRUE(writeBytes(path, "x"));
  // Held open without sharing so that the deletion fails and the error text is built.
  OwnedHandle held(nullForInvalid(
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)));
  ASSERT_NE(nullptr, held);
  const P<IURI> uri = safeURI(folder.path(), L"%MSG%.txt");
  const std::wstring message = raisedText<quon::CError>([&] { sys().deleteFile(uri.get()); });
  // Closed right after the call, because the file cannot be removed while the handle is open.
  held.reset();
  const std::wstring named = L"Error deleting the file '" + path + L"' (";
  // The path has to stand in the text unchanged. If it were put in first and the text then
  // searched for %MSG%, the system's message would land in the file name.
  EXPECT_EQ(named, message.substr(0, named.size())) << message;
  // Searches only behind the path, whose own %MSG% rightly stays. Another one after it would be a
  // placeholder that was never filled.
  EXPECT_EQ(std::wstring::npos, message.find(L"%MSG%", named.size())) << message;
}

TEST(FileErrorTextTest, ACopiedURIHoldingURIIsNamedAsItIs) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"%URI%.txt"), "a"));
  ASSERT_TRUE(writeBytes(safePath(folder.path(), L"b.txt"), "b"));
  // The system's own form escapes "%"; a URI text may hold it bare, which
  // names the same file.
  const std::wstring text =
      wide(safeURI(folder.path(), L"%URI%.txt")->toString().replace(String(L"%25"), String(L"%")));
  const P<IURI> source = uriOf(text);
  // Makes sure that the bare form still leads to the file. Otherwise the copy could fail over its
  // source and not over the destination that exists.
  ASSERT_EQ(safePath(folder.path(), L"%URI%.txt"),
            wide(sys().uriToPath(source.get(), quon::UriPathFallback::kEmptyString)));
  const P<IURI> destination = safeURI(folder.path(), L"b.txt");
  // b.txt exists and overwriting is off, which brings about the error.
  const std::wstring message =
      raisedText<quon::CFileError>([&] { sys().copyFile(source.get(), destination.get(), false); });
  const std::wstring named =
      L"Error copying file '" + text + L"' to '" + uriText(destination) + L"' (";
  // Compares up to the opening parenthesis only, since the system's message behind it can differ
  // between machines.
  EXPECT_EQ(named, message.substr(0, named.size())) << message;
  // The failed copy must leave the destination as it was.
  EXPECT_EQ("b", readBytes(safePath(folder.path(), L"b.txt")));
}

}  // namespace
