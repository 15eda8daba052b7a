/*
 * Checks that the file objects and folder cursors handed out by getFileSystemManager() agree with
 * what Win32 reports for the same items, and that missing, read-only and null input ends in the
 * expected error. Tests turn a URI into the object under test with fileObject() or folderCursor(),
 * and expectAsOnDisk() then reads the item again with GetFileAttributesExW and compares the two. A
 * cursor can be passed there as well, since it answers as a file object for its current entry; it
 * has to be advanced with next() first. Tests that walk shell folders or load an icon declare
 * ComOnThisThread before their other objects, so that it is destroyed after them.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CReadOnlyError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/CFileSystemFileObject.h"
#include "quon/win32/fileobject/CFileSystemFolderCursor.h"
#include "quon/win32/fileobject/CShellFileObject.h"
#include "quon/win32/fileobject/CShellFolderCursor.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/fileobject/ItemChanges.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/filesystem/IFileSystemManager.h"
#include "quon/win32/icon/IIconFactory.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/time/FileTime.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Registry.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using quon::IFileObject;
using quon::IFileObjectCursor;
using quon::IURI;
using quon::P;
using quon::String;
using testing_support::CaseLabel;
using testing_support::ComOnThisThread;
using testing_support::makeSparseFile;
using testing_support::TestFolder;
using testing_support::text;
using testing_support::uriOf;
using testing_support::uriOfPath;
using testing_support::uriText;
using testing_support::wide;
using testing_support::writeBytes;

// The manager takes a raw pointer, and |uri| keeps the object alive for the length of the call. An
// item that is not there raises CFileNotFoundError here, not at the first getter.
P<IFileObject> fileObject(const P<IURI>& uri) {
  return quon::getFileSystemManager()->getFileObject(uri.get());
}

// The cursor starts before its first entry, so next() comes before any getter. A null filter and
// an empty one both list everything; a filter holding a path separator raises from this call,
// before any walking.
P<IFileObjectCursor> folderCursor(const P<IURI>& uri, const String& filter) {
  return quon::getFileSystemManager()->createFolderCursor(uri.get(), filter);
}

// Uses the library's own conversion on the expected side. The comparisons in expectAsOnDisk()
// therefore show that the object reports the right one of the three times, not that the conversion
// itself is correct.
std::int64_t micros(const FILETIME& time) {
  return quon::win32::fileTimeToMicros(quon::win32::fileTimeValue(time));
}

// What GetFileAttributesExW reports is what the object reports.
void expectAsOnDisk(const std::wstring& path, IFileObject& object) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // A failed ASSERT leaves only this function; the calling test goes on with its next line.
  // Without it, |data| would be read uninitialized below.
  ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) << wide(text(path));
  const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  EXPECT_EQ(folder ? 1 : 0, object.getType());
  EXPECT_EQ(folder, object.isFolder());
  EXPECT_EQ(!folder, object.isFile());
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // For 5 GiB the halves are 1 and 0x40000000, which join to 5368709120. For a folder both sides
  // are 0 and getSize() is not asked.
  EXPECT_EQ(folder ? 0 : (static_cast<std::int64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow),
            folder ? 0 : object.getSize());
  EXPECT_EQ(micros(data.ftLastWriteTime), object.getLastWriteTime());
  EXPECT_EQ(micros(data.ftLastAccessTime), object.getLastAccessTime());
  EXPECT_EQ(micros(data.ftCreationTime), object.getCreationTime());
  // The object's attributes are a small set of its own: 1 for hidden, 2 for read-only, 3 for both.
  // Other Win32 attributes have no bit, so a read-only file that also has the archive attribute
  // must answer 2.
  EXPECT_EQ(((data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) ? 1 : 0) |
                ((data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 2 : 0),
            object.getAttributes());
}

TEST(FileSystemFileObjectTest, ItemsInTheTestFolder) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"file.txt", "twelve bytes"));
  // Makes the expected attributes of the file 2, so a getAttributes() that just answers 0 cannot
  // pass.
  SetFileAttributesW((folder / L"file.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(CreateDirectoryW((folder / L"sub").c_str(), nullptr));
  struct Case {
    const char* name;
    std::wstring relative;
    // The path given to Win32 for comparison. It differs from |relative| only where the URI is
    // built with a final backslash, which must not show up in the object's name.
    std::wstring onDisk;
    const wchar_t* expectedName;
  } cases[] = {
      {"file", L"file.txt", L"file.txt", L"file.txt"},
      {"folder with final slash", L"sub\\", L"sub", L"sub"},
      {"folder without final slash", L"sub", L"sub", L"sub"},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const P<IFileObject> object = fileObject(uriOfPath(folder / c.relative));
    EXPECT_EQ(c.expectedName, wide(object->getName()));
    expectAsOnDisk(folder / c.onDisk, *object);
    ++ran;
  }
  // Fails if the loop has not gone through every case.
  EXPECT_EQ(3, ran);
  // DeleteFileW refuses a read-only file, so the attribute is taken off before |folder| goes out
  // of scope.
  SetFileAttributesW((folder / L"file.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A root is not an entry of any parent folder, so FindFirstFileW finds nothing for "C:\". The
// object has to answer for it without such a search, as a folder of size 0.
TEST(FileSystemFileObjectTest, ADriveRootIsNotSearched) {
  const P<IFileObject> root = fileObject(uriOf(L"file:///C:/"));
  EXPECT_TRUE(root->isFolder());
  EXPECT_EQ(L"", wide(root->getName()));
  EXPECT_EQ(0, root->getSize());
}

TEST(FileSystemFileObjectTest, ItemsThatAreNotThere) {
  TestFolder folder;
  // The file that a search for a*.txt would find. Without it the wildcard case would raise anyway
  // and say nothing about wildcards being refused.
  ASSERT_TRUE(writeBytes(folder / L"a1.txt", "x"));
  struct Case {
    const char* name;
    // The drive case needs a machine on which no Q: drive exists.
    P<IURI> uri;
  } cases[] = {
      {"missing file", uriOfPath(folder / L"missing.txt")},
      {"missing drive", uriOf(L"file:///Q:/")},
      {"wildcard beside a match", uriOfPath(folder / L"a*.txt")},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    try {
      fileObject(c.uri);
      // Reached only when no exception came. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const quon::CFileNotFoundError& error) {
      // The error must carry the URI that was asked for; the check comes first because the next
      // line reads through it.
      ASSERT_TRUE(error.getURI());
      EXPECT_EQ(uriText(c.uri), uriText(error.getURI()));
    }
    ++ran;
  }
  EXPECT_EQ(3, ran);
}

// 5 GiB is 5368709120, which does not fit in 32 bits: a size cut to the low half would come out as
// 1073741824. The file is sparse so that it need not fill that much disk.
TEST(FileSystemFileObjectTest, ASparseFileOfFiveGiBHasItsSixtyFourBitSize) {
  TestFolder folder;
  const std::wstring path = folder / L"sparse.bin";
  ASSERT_TRUE(makeSparseFile(path, 5LL << 30));
  EXPECT_EQ(5LL << 30, fileObject(uriOfPath(path))->getSize());
}

TEST(FileSystemFileObjectTest, SettersChangeTheItemAndTheObject) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"file.txt", "x"));
  SetFileAttributesW((folder / L"file.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(CreateDirectoryW((folder / L"sub").c_str(), nullptr));
  const P<IFileObject> file = fileObject(uriOfPath(folder / L"file.txt"));
  // 1 means hidden alone. The file starts read-only, so the call has to set one attribute and
  // clear the other; a setter that only added bits would leave 3.
  file->setAttributes(1);
  // Asks Win32 and not the object, so a setter that changed only the object's remembered value
  // fails here.
  const DWORD attributes = GetFileAttributesW((folder / L"file.txt").c_str());
  EXPECT_NE(0u, attributes & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(0u, attributes & FILE_ATTRIBUTE_READONLY);
  // The object was made before the change and must answer with the new value.
  EXPECT_EQ(1, file->getAttributes());
  // Wine keeps no creation time on disk, so only the call and the object's
  // answer are checked.
  const std::int64_t time = 3900000000000000LL;
  // Opening a folder to set its times needs a CreateFileW flag that a file does not, so both kinds
  // are tried.
  for (const wchar_t* name : {L"file.txt", L"sub\\"}) {
    CaseLabel label(wide(String(name)));
    const P<IFileObject> object = fileObject(uriOfPath(folder / name));
    object->setCreationTime(time);
    EXPECT_EQ(time, object->getCreationTime());
  }
  SetFileAttributesW((folder / L"file.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileSystemFileObjectTest, TypeNameOfARegisteredTypeAndAnIconThatLoads) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"doc.quontesttype", "x"));
  // The type name is found in two steps: the key of the extension names QuonTestType.File, and the
  // key of that type holds the text "Quon Test Document".
  testing_support::ScopedRegistryKey extension(HKEY_CLASSES_ROOT, L".quontesttype");
  testing_support::ScopedRegistryKey type(HKEY_CLASSES_ROOT, L"QuonTestType.File");
  ASSERT_TRUE(extension.setString(L"", L"QuonTestType.File"));
  ASSERT_TRUE(type.setString(L"", L"Quon Test Document"));
  const P<IFileObject> file = fileObject(uriOfPath(folder / L"doc.quontesttype"));
  EXPECT_EQ(L"Quon Test Document", wide(file->getTypeName()));
  const P<IFileObjectCursor> cursor = folderCursor(uriOfPath(folder.path()), String());
  // The folder holds a single file, so the first step lands on it.
  ASSERT_TRUE(cursor->next());
  // A cursor gives a null String for the type name even though the type is registered; only the
  // object made from the file's URI looks it up.
  EXPECT_TRUE(cursor->getTypeName()->isNull());
  // The URI is also loaded through the icon factory, because one that is merely not null could
  // still name no icon.
  const P<IURI> icon = file->getIconURI(false);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(quon::getIconFactory()->loadIcon(icon.get()));
}

// Walks the cursor to its end, so it is used up afterwards. Names are joined in the cursor's order
// without sorting, each followed by ";": two files give "a.txt;b.txt;". Expected texts therefore
// depend on the order of the walk.
std::wstring names(IFileObjectCursor& cursor) {
  std::wstring names;
  while (cursor.next()) names += wide(cursor.getName()) + L";";
  return names;
}

TEST(FileSystemFolderCursorTest, Filters) {
  TestFolder folder;
  ASSERT_TRUE(CreateDirectoryW((folder / L"empty").c_str(), nullptr));
  for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.bin"})
    ASSERT_TRUE(writeBytes(folder / name, "x"));
  // A folder without entries must not show "." and "..", which a Win32 search reports. A missing
  // folder gives a walk without entries, where fileObject() would raise for a missing item.
  struct Case {
    const char* name;
    std::wstring folder;
    String filter;
    const wchar_t* names;
  } cases[] = {
      {"only dot entries", folder / L"empty\\", String(), L""},
      {"*.txt", folder.path(), String(L"*.txt"), L"a.txt;b.txt;"},
      {"empty filter", folder.path(), String::empty(), L"a.txt;b.txt;c.bin;empty;"},
      {"null filter", folder.path(), String(), L"a.txt;b.txt;c.bin;empty;"},
      {"missing folder", folder / L"missing\\", String(), L""},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // The temporary P lives to the end of the full expression, so the cursor outlasts the walk
    // inside names().
    EXPECT_EQ(c.names, names(*folderCursor(uriOfPath(c.folder), c.filter)));
    ++ran;
  }
  EXPECT_EQ(5, ran);
}

TEST(FileSystemFolderCursorTest, EntryURIsAndChildCursors) {
  TestFolder folder;
  ASSERT_TRUE(CreateDirectoryW((folder / L"a b").c_str(), nullptr));
  ASSERT_TRUE(writeBytes(folder / L"a b\\inner.txt", "x"));
  ASSERT_TRUE(writeBytes(folder / L"z.txt", "x"));
  const P<IURI> base = uriOfPath(folder.path());
  // Without its final "/" the folder's URI still names the folder walked.
  std::wstring bare = uriText(base);
  // Safe to cut one character because |base| ends in "/", which the expected entry URIs below also
  // build on.
  bare.pop_back();
  for (const std::wstring& given : {uriText(base), bare}) {
    CaseLabel label(wide(text(given)));
    const P<IFileObjectCursor> cursor = folderCursor(uriOf(given), String());
    // The two entries are expected in name order: "a b" first, then "z.txt".
    ASSERT_TRUE(cursor->next());
    // The space is escaped and a folder entry ends in "/", also when the cursor was made from the
    // URI without one.
    EXPECT_EQ(uriText(base) + L"a%20b/", uriText(cursor->getURI()));
    // The child is walked to its end before the parent moves on. The parent's next entry must
    // still be z.txt, so the two cannot share a search position.
    EXPECT_EQ(L"inner.txt;", names(*cursor->createChildCursor()));
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(uriText(base) + L"z.txt", uriText(cursor->getURI()));
    try {
      // The cursor now stands on a file, which has no children to walk.
      cursor->createChildCursor();
      ADD_FAILURE() << "no error";
    } catch (const quon::CError& error) {
      EXPECT_EQ(L"The file object is not a folder.", wide(error.getDescription()));
    }
  }
}

// Each entry's URI is the one the URI class builds from the folder's
// components with the entry's name behind its path, whatever the encoding
// of the folder's path, which the entry's paths keep as that build does.
TEST(FileSystemFolderCursorTest, EntryURIsAreTheFolderComponentsWithTheName) {
  TestFolder folder;
  ASSERT_TRUE(CreateDirectoryW((folder / L"sub dir").c_str(), nullptr));
  // The name holds a space, "%" and "#", which have to be escaped in a URI path: a bare "#" would
  // start the fragment. The last letter is outside ASCII.
  ASSERT_TRUE(writeBytes(folder / L"a b%#;\u00e9.txt", "x"));
  const P<IURI> base = uriOfPath(folder.path() + L"\\");
  const String path = base->getPath();
  std::vector<unsigned int> units;
  // Copies the path one unit to one element, so the two cases below hold the same text and differ
  // in encoding alone.
  for (int i = 0; i < path->getLength(); ++i) units.push_back(path->charAt(i));
  struct Case {
    const char* name;
    String folderPath;
  };
  const Case cases[] = {
      {"UTF-16 folder path", path},
      {"UTF-32 folder path", String::copyUTF32Chars(units.data(), static_cast<int>(units.size()))},
  };
  int entries = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // Built from components and not parsed from a text, so the folder path reaches the cursor in
    // the encoding of the case.
    const P<IURI> uri = quon::CURI::create(base->getScheme(), c.folderPath, base->getHost(),
                                           String(), String(), String(), String());
    const P<IFileObjectCursor> cursor = folderCursor(uri, String());
    while (cursor->next()) {
      ++entries;
      String name = cursor->getName();
      // getName() gives a folder's name without a slash, while its URI ends in one.
      if (cursor->isFolder()) name = name + L"/";
      const P<IURI> expected =
          quon::CURI::create(base->getScheme(), c.folderPath + name, base->getHost(), String(),
                             String(), String(), String());
      const P<IURI> entry = cursor->getURI();
      EXPECT_EQ(uriText(entry), uriText(expected));
      // Compares the URIs part by part as well, since equal texts alone do not show that each
      // component was filled in the same way.
      EXPECT_EQ(testing_support::fieldsOf(*entry), testing_support::fieldsOf(*expected));
      EXPECT_EQ(entry->getPath()->getEncodingId(), expected->getPath()->getEncodingId());
      EXPECT_EQ(entry->getRawPath()->getEncodingId(), expected->getRawPath()->getEncodingId());
    }
  }
  // Two items in each of two cases. A walk that found nothing would otherwise pass without a
  // single check.
  EXPECT_EQ(entries, 4);
}

// A filter is a pattern for names inside the folder. Both kinds of slash are refused, as they
// would lead the search to another folder; the error comes when the cursor is made.
TEST(FileSystemFolderCursorTest, AFilterThatIsAPathRaises) {
  TestFolder folder;
  for (const wchar_t* filter : {L"..\\*", L"sub/*"}) {
    EXPECT_THROW(folderCursor(uriOfPath(folder.path()), String(filter)), quon::CInvalidArgError);
  }
}

TEST(ShellFolderCursorTest, TheTestFolderThroughTheShell) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"a.txt", "four"));
  ASSERT_TRUE(CreateDirectoryW((folder / L"sub").c_str(), nullptr));
  const P<IFileObjectCursor> cursor =
      quon::getFileSystemManager()->createShellFolderCursor(uriOfPath(folder.path()).get());
  int seen = 0;
  while (cursor->next()) {
    const std::wstring name = wide(cursor->getName());
    CaseLabel label(name);
    const bool isFolder = name == L"sub";
    // Ends the test on an unknown entry, because the checks below take whatever is not "sub" to be
    // a.txt.
    ASSERT_TRUE(isFolder || name == L"a.txt");
    EXPECT_EQ(uriText(uriOfPath(folder / (isFolder ? L"sub\\" : L"a.txt"))),
              uriText(cursor->getURI()));
    EXPECT_EQ(isFolder, cursor->isFolder());
    // Passes the cursor itself, which stands for its current entry. No order is assumed, so the
    // expected values follow from the name.
    expectAsOnDisk(folder / name, *cursor);
    ++seen;
  }
  EXPECT_EQ(2, seen);
}

TEST(ShellFolderCursorTest, TheDesktopAndItsVirtualItems) {
  ComOnThisThread com;
  const P<IFileObject> desktop = fileObject(uriOf(L"shellid:/"));
  EXPECT_TRUE(desktop->isFolder());
  EXPECT_FALSE(wide(desktop->getName()).empty());
  EXPECT_EQ(L"shellid:/", uriText(desktop->getURI()));
  // -1 stands for a value the item does not have, for the size as well as for the times.
  EXPECT_EQ(-1, desktop->getSize());
  EXPECT_EQ(-1, desktop->getCreationTime());
  for (const std::function<void()>& change :
       {std::function<void()>([&] { desktop->setAttributes(0); }),
        std::function<void()>([&] { desktop->setCreationTime(0); })}) {
    try {
      change();
      ADD_FAILURE() << "no error";
    } catch (const quon::CReadOnlyError& error) {
      // The error names the item: the root of the shell appears as "(desktop)", the virtual items
      // further down by their URI.
      EXPECT_NE(std::wstring::npos, wide(error.getDescription()).find(L"(desktop)"));
    }
  }
  EXPECT_TRUE(desktop->getIconURI(false));

  // Read-only walk: setters only on items without a file-system path.
  const P<IFileObjectCursor> cursor =
      quon::getFileSystemManager()->createShellFolderCursor(desktop->getURI().get());
  int items = 0;
  int virtualItems = 0;
  while (cursor->next()) {
    ++items;
    const std::wstring uri = uriText(cursor->getURI());
    // 8 is the length of "shellid:"; a shorter URI simply compares as different. Skipped entries
    // still count in |items|.
    if (uri.compare(0, 8, L"shellid:") != 0) continue;
    CaseLabel label(uri);
    ++virtualItems;
    EXPECT_EQ(-1, cursor->getSize());
    EXPECT_EQ(-1, cursor->getLastWriteTime());
    for (const std::function<void()>& change :
         {std::function<void()>([&] { cursor->setAttributes(0); }),
          std::function<void()>([&] { cursor->setCreationTime(0); })}) {
      try {
        change();
        ADD_FAILURE() << "no error";
      } catch (const quon::CReadOnlyError& error) {
        EXPECT_NE(std::wstring::npos, wide(error.getDescription()).find(L"(" + uri + L")"));
      }
    }
  }
  EXPECT_GT(items, 0);
  // What the desktop holds varies between machines, so no exact count is expected. At least one
  // virtual item is needed, or the checks in the loop would never have run.
  EXPECT_GT(virtualItems, 0);
}

// The file objects and their changes on disk take URIs that are not null;
// a null one stops at a check before anything is touched.
TEST(FileObjectDeathTest, EveryMakerAndChangeChecksItsURIAgainstNull) {
  using quon::win32::CFileSystemFileObject;
  using quon::win32::CFileSystemFolderCursor;
  using quon::win32::CShellFileObject;
  using quon::win32::CShellFolder;
  using quon::win32::CShellFolderCursor;
  struct Case {
    const char* name;
    // The condition as the failed check prints it. EXPECT_DEATH reads it as a regular expression,
    // so a condition with characters such as "(" or "*" would have to be escaped.
    const char* check;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"file object", "uri", [] { CFileSystemFileObject object(nullptr); }},
      {"folder cursor", "folder", [] { CFileSystemFolderCursor cursor(nullptr, String()); }},
      {"shell folder cursor", "uri", [] { CShellFolderCursor cursor(nullptr); }},
      {"shell item without item", "folder && item",
       [] {
         // A real folder is passed so that the item is the only null half of "folder && item".
         P<CShellFolder> desktop = quon::win32::createShellFolder(nullptr);
         CShellFileObject object(desktop.get(), nullptr);
       }},
      {"attributes", "uri", [] { quon::win32::setFileAttributesOfURI(nullptr, 0); }},
      {"creation time", "uri", [] { quon::win32::setCreationTimeOfURI(nullptr, 0); }},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    // The call runs in a child process, which is expected to die with the text on its error
    // output; this process carries on with the next case.
    EXPECT_DEATH(c.call(), std::string("check failed: ") + c.check);
  }
}

}  // namespace
