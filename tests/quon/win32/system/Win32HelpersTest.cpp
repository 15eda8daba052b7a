#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <functional>
#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/system/System.h"
#include "tests/quon/win32/system/TestSystems.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::CSystem;
using quon::win32::NotShortcut;
using quon::win32::Shortcuts;
using testing_support::CaseLabel;
using testing_support::ComOnThisThread;
using testing_support::TestFolder;
using testing_support::TOwnedCom;
using testing_support::TOwnedTaskMemory;
using testing_support::wide;

// Relies on getSystem returning a CSystem, as a failed cast would give a null pointer to
// dereference.
CSystem& theSystem() { return *dynamic_cast<CSystem*>(quon::getSystem().get()); }

using Bytes = std::vector<unsigned char>;

// A list of items whose bodies are the given bytes.
Bytes listOf(const std::vector<Bytes>& items) {
  Bytes list;
  for (const Bytes& body : items) {
    // An item's count includes its own two bytes and is stored low byte first: the body {1, 2}
    // becomes 4, 0, 1, 2.
    const std::size_t size = body.size() + 2;
    list.push_back(static_cast<unsigned char>(size));
    list.push_back(static_cast<unsigned char>(size >> 8));
    list.insert(list.end(), body.begin(), body.end());
  }
  // A count of 0 closes the list, so a list without items is just these two bytes.
  list.push_back(0);
  list.push_back(0);
  return list;
}

// The bytes of |list| up to and with its closing 0 count.
Bytes bytesOf(LPCITEMIDLIST list) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(list);
  // Each count leads from one item to the next, as it covers itself. For the single item {1, 2}
  // size goes from 0 to 4, where the 0 count stops the loop. The shift binds tighter than |, so
  // the second byte is the high one.
  std::size_t size = 0;
  while (bytes[size] | bytes[size + 1]) size += bytes[size] | bytes[size + 1] << 8;
  // The 2 takes in the closing count, so the result can be compared with what listOf makes.
  return Bytes(bytes, bytes + size + 2);
}

// The list points into the vector, which must outlive it and stay unchanged.
LPCITEMIDLIST asList(const Bytes& bytes) { return reinterpret_cast<LPCITEMIDLIST>(bytes.data()); }

TEST(Win32HelpersTest, SplitAndCopyItemIDLists) {
  const Bytes a = {1, 2}, b = {3}, c = {4, 5, 6};
  struct Case {
    const char* name;
    std::vector<Bytes> items;
    std::vector<Bytes> parent;
    std::vector<Bytes> last;
  };
  const Case cases[] = {
      {"empty", {}, {}, {}},
      {"one item", {a}, {}, {a}},
      {"three items", {a, b, c}, {a, b}, {c}},
  };
  CSystem& system = theSystem();
  int ran = 0;
  for (const Case& test : cases) {
    CaseLabel label(test.name);
    const Bytes list = listOf(test.items);
    LPITEMIDLIST last = nullptr;
    LPITEMIDLIST parent = system.splitItemIDList(asList(list), &last);
    ASSERT_TRUE(parent && last);
    EXPECT_EQ(bytesOf(parent), listOf(test.parent));
    EXPECT_EQ(bytesOf(last), listOf(test.last));
    LPITEMIDLIST copy = system.copyItemIDList(asList(list));
    EXPECT_EQ(bytesOf(copy), list);
    system.freeItemIDList(parent);
    system.freeItemIDList(last);
    system.freeItemIDList(copy);
    ++ran;
  }
  EXPECT_EQ(ran, 3);
}

// A list the shell made, freed with the scope; null when the shell made
// none.
using ShellList = TOwnedTaskMemory<ITEMIDLIST>;

// The list of a special folder.
ShellList specialFolderList(int csidl) {
  LPITEMIDLIST list = nullptr;
  return ShellList(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) ? list : nullptr);
}

// The list of a path.
ShellList pathList(const std::wstring& path) {
  LPITEMIDLIST list = nullptr;
  return ShellList(
      SUCCEEDED(SHParseDisplayName(path.c_str(), nullptr, &list, 0, nullptr)) ? list : nullptr);
}

TEST(Win32HelpersTest, BindingAndPathsOfLists) {
  CSystem& system = theSystem();
  const Bytes empty = listOf({});
  const TOwnedCom<IShellFolder> desktop(
      static_cast<IShellFolder*>(system.bindToObject(asList(empty), IID_IShellFolder)));
  ASSERT_TRUE(desktop);

  const ShellList windows = specialFolderList(CSIDL_WINDOWS);
  ASSERT_TRUE(windows.get());
  wchar_t expected[MAX_PATH];
  GetWindowsDirectoryW(expected, MAX_PATH);
  EXPECT_EQ(wide(system.itemIDListToPath(windows.get(), Shortcuts::kKeep)),
            std::wstring(expected) + L"\\");
  P<quon::IURI> uri = system.itemIDListToURI(windows.get(), Shortcuts::kFollow);
  ASSERT_TRUE(uri);
  EXPECT_EQ(wide(uri->toString()).back(), L'/');

  const ShellList controls = specialFolderList(CSIDL_CONTROLS);
  ASSERT_TRUE(controls.get());
  EXPECT_TRUE(system.itemIDListToPath(controls.get(), Shortcuts::kKeep)->isNull());
  EXPECT_FALSE(system.itemIDListToURI(controls.get(), Shortcuts::kKeep));
}

bool makeShortcut(const std::wstring& shortcut, const std::wstring& target) {
  IShellLinkW* made = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&made)))) {
    return false;
  }
  const TOwnedCom<IShellLinkW> link(made);
  IPersistFile* persist = nullptr;
  const bool queried =
      SUCCEEDED(link->SetPath(target.c_str())) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)));
  const TOwnedCom<IPersistFile> file(persist);
  return queried && SUCCEEDED(file->Save(shortcut.c_str(), TRUE));
}

TEST(Win32HelpersTest, LinkTargetsOfAShortcutAndOfAPlainFile) {
  ComOnThisThread com;
  TestFolder folder;
  const std::wstring target = folder / L"target.txt";
  ASSERT_TRUE(testing_support::writeBytes(target, "target"));
  ASSERT_TRUE(makeShortcut(folder / L"shortcut.lnk", target));
  CSystem& system = theSystem();

  const ShellList shortcut = pathList(folder / L"shortcut.lnk");
  ASSERT_TRUE(shortcut.get());
  LPITEMIDLIST followed = system.getLinkTarget(shortcut.get(), NotShortcut::kNull);
  ASSERT_TRUE(followed);
  EXPECT_EQ(wide(system.itemIDListToPath(followed, Shortcuts::kKeep)), target);
  system.freeItemIDList(followed);
  EXPECT_EQ(wide(system.itemIDListToPath(shortcut.get(), Shortcuts::kFollow)), target);

  const ShellList plain = pathList(target);
  ASSERT_TRUE(plain.get());
  EXPECT_EQ(system.getLinkTarget(plain.get(), NotShortcut::kNull), nullptr);
  LPITEMIDLIST copy = system.getLinkTarget(plain.get(), NotShortcut::kCopy);
  ASSERT_TRUE(copy);
  EXPECT_EQ(bytesOf(copy), bytesOf(plain.get()));
  system.freeItemIDList(copy);
}

TEST(Win32HelpersTest, DllVersionsAndTheirCachedForms) {
  CSystem& system = theSystem();
  // 0 means no version, both for a library that exists and for one that cannot be found.
  EXPECT_EQ(system.getDllVersion(String(L"kernel32.dll")), 0);
  EXPECT_EQ(system.getDllVersion(String(L"no-such-library.dll")), 0);
  // Versions are packed with the major number in the high 16 bits: 0x50051 is 5 and 0x51, which is
  // 81. That is why 5.81 passes below and 5.82 does not.
  EXPECT_EQ(system.getShell32Version(), 0x60000);
  EXPECT_EQ(system.getShlwapiVersion(), 0x60000);
  EXPECT_EQ(system.getComctl32Version(), 0x50051);
  EXPECT_TRUE(system.isComctl32VersionAtLeast(5, 81));
  EXPECT_FALSE(system.isComctl32VersionAtLeast(5, 82));

  P<testing_support::CSystemWithoutShell> unknown = P<testing_support::CSystemWithoutShell>::adopt(
      new testing_support::CSystemWithoutShell(L"Software\\quon-tests\\none", true));
  for (int version : {unknown->getShell32Version(), unknown->getShlwapiVersion(),
                      unknown->getComctl32Version()}) {
    // When the DLL gives 0 the getters answer 4.0, so "at least 4.0" holds while 4.71, packed as
    // 0x40047, is too high.
    EXPECT_EQ(version, 0x40000);
  }
  EXPECT_TRUE(unknown->isShell32VersionAtLeast(4, 0));
  EXPECT_FALSE(unknown->isShell32VersionAtLeast(4, 71));
  // 0xFFFF in the high half makes a negative number of a signed 32-bit int, and a signed
  // comparison of packed values would then wrongly answer yes.
  EXPECT_FALSE(unknown->isShell32VersionAtLeast(0xFFFF, 0));
}

// The list helpers read the lists they are handed without a test of their
// own: a null list stops at a check.
TEST(Win32HelpersDeathTest, EveryListHelperChecksItsListAgainstNull) {
  using quon::win32::IWin32System;
  struct Case {
    const char* name;
    std::function<void(IWin32System&)> call;
  };
  const Case cases[] = {
      {"splitItemIDList", [](IWin32System& s) { s.splitItemIDList(nullptr, nullptr); }},
      {"bindToParent", [](IWin32System& s) { s.bindToParent(nullptr, IID_IShellFolder, nullptr); }},
      {"bindToObject", [](IWin32System& s) { s.bindToObject(nullptr, IID_IShellFolder); }},
      {"getUIObjectOf",
       [](IWin32System& s) { s.getUIObjectOf(nullptr, IID_IShellLinkW, nullptr); }},
      {"getLinkTarget", [](IWin32System& s) { s.getLinkTarget(nullptr, NotShortcut::kCopy); }},
      {"itemIDListToPath", [](IWin32System& s) { s.itemIDListToPath(nullptr, Shortcuts::kKeep); }},
      {"itemIDListToURI", [](IWin32System& s) { s.itemIDListToURI(nullptr, Shortcuts::kFollow); }},
      {"copyItemIDList", [](IWin32System& s) { s.copyItemIDList(nullptr); }},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_DEATH(c.call(dynamic_cast<IWin32System&>(*quon::getSystem())), "check failed: list");
  }
}

}  // namespace
