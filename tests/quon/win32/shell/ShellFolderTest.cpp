#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quon/core/errors/CError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/shell/CShellFolder.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::ComOnThisThread;
using testing_support::TestFolder;
using testing_support::wide;

String text(const std::wstring& value) { return String::copyWide(value.c_str()); }

// A folder that answers only what the tests ask: ParseDisplayName accepts
// only |accepted| (and records every name), QueryInterface offers an
// IShellIcon when |icon| is set, GetUIObjectOf an IExtractIconW when
// |extract| is set.
class FakeFolder : public IShellFolder, public IShellIcon, public IExtractIconW {
 public:
  std::wstring accepted;
  std::vector<std::wstring> parsed;
  bool icon = false;
  bool extract = false;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IShellFolder) {
      *out = static_cast<IShellFolder*>(this);
    } else if (iid == IID_IShellIcon && icon) {
      *out = static_cast<IShellIcon*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
  ULONG STDMETHODCALLTYPE Release() override { return --count_; }
  HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND, IBindCtx*, LPWSTR name, ULONG*,
                                             PIDLIST_RELATIVE* list, ULONG*) override {
    parsed.push_back(name);
    if (accepted != name) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    *list = static_cast<PIDLIST_RELATIVE>(CoTaskMemAlloc(2));
    (*list)->mkid.cb = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumObjects(HWND, SHCONTF, IEnumIDList**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE BindToObject(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE BindToStorage(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CompareIDs(LPARAM, PCUIDLIST_RELATIVE, PCUIDLIST_RELATIVE) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CreateViewObject(HWND, REFIID, void**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAttributesOf(UINT, PCUITEMID_CHILD_ARRAY, SFGAOF*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetUIObjectOf(HWND, UINT, PCUITEMID_CHILD_ARRAY, REFIID iid, UINT*,
                                          void** out) override {
    *out = nullptr;
    if (iid != IID_IExtractIconW || !extract) return E_NOINTERFACE;
    *out = static_cast<IExtractIconW*>(this);
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDisplayNameOf(PCUITEMID_CHILD, SHGDNF, STRRET*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetNameOf(HWND, PCUITEMID_CHILD, LPCWSTR, SHGDNF,
                                      PITEMID_CHILD*) override {
    return E_NOTIMPL;
  }
  // IShellIcon: index 7 closed, 8 open.
  HRESULT STDMETHODCALLTYPE GetIconOf(PCUITEMID_CHILD, UINT flags, int* index) override {
    *index = (flags & GIL_OPENICON) ? 8 : 7;
    return S_OK;
  }
  // IExtractIconW: "C:\icons.dll", -3 closed, -4 open.
  HRESULT STDMETHODCALLTYPE GetIconLocation(UINT flags, LPWSTR file, UINT size, int* index,
                                            UINT* out) override {
    if (size < 2000) return E_INVALIDARG;
    wcscpy(file, L"C:\\icons.dll");
    *index = (flags & GIL_OPENICON) ? -4 : -3;
    *out = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Extract(LPCWSTR, UINT, HICON*, HICON*, UINT) override {
    return E_NOTIMPL;
  }

  // References beyond the test's own.
  ULONG extraReferences() const { return count_ - 1; }

 private:
  ULONG count_ = 1;
};

// The path the shell gives for |list|; item data holds folder times, so
// lists of one path made at different moments differ.
std::wstring pathOf(const CItemIDList& list) {
  wchar_t path[MAX_PATH] = {};
  EXPECT_TRUE(SHGetPathFromIDListW(list.get(), path));
  return path;
}

TEST(ShellFolderTest, NullAndEmptyListBindTheDesktop) {
  ComOnThisThread com;
  TestFolder folder;
  CItemIDList empty;
  empty.copyFrom(reinterpret_cast<LPCITEMIDLIST>("\0\0"));
  const CItemIDList* lists[] = {nullptr, &empty};
  for (const CItemIDList* list : lists) {
    CShellFolder shell(list);
    // Only the desktop parses an absolute path into a list that names it.
    P<CItemIDList> parsed = shell.parseDisplayName(nullptr, text(folder.path()));
    EXPECT_EQ(pathOf(*parsed) + L"\\", folder.path()) << (list ? "empty" : "null");
  }
}

TEST(ShellFolderTest, EnumeratesNamesAndAttributesOfTheTestFolder) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(testing_support::WriteBytes(folder / L"a.txt", "a"));
  ASSERT_TRUE(testing_support::WriteBytes(folder / L"b.txt", "b"));
  ASSERT_TRUE(CreateDirectoryW((folder / L"sub").c_str(), nullptr));

  CShellFolder shell(CShellFolder(nullptr).parseDisplayName(nullptr, text(folder.path())).get());
  IEnumIDList* items = shell.enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
  ASSERT_NE(items, nullptr);
  std::vector<std::wstring> names, folders;
  LPITEMIDLIST item = nullptr;
  while (items->Next(1, &item, nullptr) == S_OK) {
    const std::wstring name = wide(shell.getDisplayName(item, SHGDN_INFOLDER | SHGDN_FORPARSING));
    names.push_back(name);
    EXPECT_EQ(wide(shell.getDisplayName(item, SHGDN_FORPARSING)), folder / name);
    if (shell.getAttributes(item, SFGAO_FOLDER) & SFGAO_FOLDER) folders.push_back(name);
    if (name == L"a.txt") {
      const String type = shell.getTypeName(item);
      EXPECT_FALSE(type->isNull());
      EXPECT_GT(type->getLength(), 0);
    }
    CoTaskMemFree(item);
  }
  items->Release();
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
    EXPECT_EQ(wide(error.getDescription()),
              L"Error obtaining ITEMIDLIST from path or name:" + missing + L" result:-2147024894");
  }
  // Wine refuses every "\\?\" path at first; the plain form parses.
  EXPECT_EQ(pathOf(*desktop.parseDisplayName(nullptr, text(L"\\\\?\\" + folder.path()))) + L"\\",
            folder.path());
}

TEST(ShellFolderTest, RetryFormsThroughAFakeFolder) {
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
    fake.accepted = c.tried.back();
    fake.AddRef();
    {
      CShellFolder shell(nullptr, &fake);
      if (c.tried.size() > 1) {
        EXPECT_TRUE(shell.parseDisplayName(nullptr, text(c.path))->isEmpty()) << c.path;
      } else {
        fake.accepted = L"";
        EXPECT_THROW(shell.parseDisplayName(nullptr, text(c.path)), CError) << c.path;
      }
    }
    EXPECT_EQ(fake.parsed, c.tried) << c.path;
    EXPECT_EQ(fake.extraReferences(), 0u) << c.path;
  }
}

TEST(ShellFolderTest, IconIndexAndLocationThroughAFakeFolder) {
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
FileInfoScript* script = nullptr;

DWORD_PTR WINAPI scriptedFileInfo(LPCWSTR, DWORD, SHFILEINFOW* info, UINT, UINT flags) {
  script->flags.push_back(flags);
  if (static_cast<int>(script->flags.size()) != script->answeringCall) return 0;
  info->hIcon = script->icon;
  info->iIcon = script->index;
  return 1;
}

class ScopedFileInfo {
 public:
  explicit ScopedFileInfo(FileInfoScript& answers)
      : previous_(setFileInfoFunctionHook(&scriptedFileInfo)) {
    script = &answers;
  }
  ~ScopedFileInfo() {
    setFileInfoFunctionHook(previous_);
    script = nullptr;
  }

 private:
  FileInfoFunction previous_;
};

TEST(ShellFolderTest, ShellIconAttempts) {
  HICON handle = CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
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
  CItemIDList list;
  for (const Case& c : cases) {
    FileInfoScript answers;
    answers.answeringCall = c.answeringCall;
    answers.icon = c.icon;
    answers.index = c.index;
    ScopedFileInfo installed(answers);
    P<IURI> uri = iconURIForItemIDList(&list, c.open);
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
    EXPECT_EQ(answers.flags.size(), 3u) << c.name;
    EXPECT_EQ(fake.extraReferences(), 0u) << c.name;
  }
}

TEST(ShellFolderTest, IconOfARealFile) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(testing_support::WriteBytes(folder / L"a.txt", "a"));
  CShellFolder shell(CShellFolder(nullptr).parseDisplayName(nullptr, text(folder.path())).get());
  P<CItemIDList> item = shell.parseDisplayName(nullptr, String(L"a.txt"));
  P<IURI> uri = shell.getIconURI(item->get(), false);
  ASSERT_TRUE(uri);
  EXPECT_TRUE(uri->isScheme(String("winsysicon")) || uri->isScheme(String("winHandle")))
      << wide(uri->toString());
  // Wine's folders offer no IShellIcon.
  EXPECT_EQ(shell.getIconIndex(item->get(), false), -1);
}

}  // namespace
}  // namespace win32
}  // namespace quon
