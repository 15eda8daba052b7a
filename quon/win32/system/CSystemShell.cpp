// The system object's Windows helpers: shell DLL versions, item-ID lists,
// version predicates and special-folder paths.
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstring>

#include "quon/core/Check.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/internal/BindExport.h"
#include "quon/win32/internal/TComPtr.h"
#include "quon/win32/internal/TaskMemory.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/system/CSystem.h"

namespace quon {
namespace win32 {

namespace {

// Cached when a DLL tells no version.
constexpr int kVersion4 = 0x40000;

// The special-folder path buffer, and the item-ID list path buffer, in
// UTF-16 units.
constexpr int kSpecialFolderBuffer = 1040;
constexpr int kItemPathBuffer = 521;

// The count includes the two bytes of cb itself; 0 marks the end of a list.
int sizeOfItem(const ITEMIDLIST* item) { return item->mkid.cb; }

const ITEMIDLIST* nextItem(const ITEMIDLIST* item) {
  return reinterpret_cast<const ITEMIDLIST*>(reinterpret_cast<const BYTE*>(item) + item->mkid.cb);
}

}  // namespace

int CSystem::getDllVersion(const String& name) {
  HMODULE module = LoadLibraryW(internal::WideText(name).get());
  if (!module) return 0;
  int version = 0;
  DLLGETVERSIONPROC dllGetVersion;
  internal::bindExport(dllGetVersion, module, "DllGetVersion");
  if (dllGetVersion) {
    DLLVERSIONINFO info = {};
    info.cbSize = sizeof info;
    if (dllGetVersion(&info) == S_OK) {
      version = static_cast<int>(info.dwMajorVersion << 16 | info.dwMinorVersion);
    }
  }
  FreeLibrary(module);
  return version;
}

// A cache of -1 means not asked yet. A DLL that tells no version is stored as 4.0, so the load is
// not repeated and the comparisons below have a number to work with.
int CSystem::cachedDllVersion(int& cache, const wchar_t* name) {
  if (cache != -1) return cache;
  int version = getDllVersion(String(name));
  cache = version == 0 ? kVersion4 : version;
  return cache;
}

int CSystem::getShell32Version() { return cachedDllVersion(shell32Version_, L"shell32.dll"); }

int CSystem::getShlwapiVersion() { return cachedDllVersion(shlwapiVersion_, L"shlwapi.dll"); }

int CSystem::getComctl32Version() { return cachedDllVersion(comctl32Version_, L"comctl32.dll"); }

// Packed versions compare by major first, then minor: 5.82 (0x50052) passes for 5.81 (0x50051) but
// not for 6.0 (0x60000). The minor must fit in 16 bits.
bool CSystem::isShell32VersionAtLeast(unsigned major, unsigned minor) {
  return static_cast<unsigned>(getShell32Version()) >= (major << 16 | minor);
}

bool CSystem::isShlwapiVersionAtLeast(unsigned major, unsigned minor) {
  return static_cast<unsigned>(getShlwapiVersion()) >= (major << 16 | minor);
}

bool CSystem::isComctl32VersionAtLeast(unsigned major, unsigned minor) {
  return static_cast<unsigned>(getComctl32Version()) >= (major << 16 | minor);
}

LPITEMIDLIST CSystem::allocItemIDList(int size) {
  const internal::TComPtr<IMalloc> allocator = internal::shellAllocator();
  if (!allocator) return nullptr;
  return static_cast<LPITEMIDLIST>(allocator->Alloc(static_cast<SIZE_T>(size)));
}

void CSystem::freeItemIDList(LPITEMIDLIST list) { internal::freeShellMemory(list); }

namespace {

// |size| bytes of |items| in a new block of the shell allocator, ended by
// a 16-bit 0; null when the allocator gives none.
LPITEMIDLIST copyItems(CSystem& system, const void* items, int size) {
  // Two of the extra bytes hold the end mark. Alloc does not clear memory, so both are written
  // below.
  auto* block = reinterpret_cast<BYTE*>(system.allocItemIDList(size + 3));
  if (!block) return nullptr;
  std::memcpy(block, items, static_cast<std::size_t>(size));
  block[size] = 0;
  block[size + 1] = 0;
  return reinterpret_cast<LPITEMIDLIST>(block);
}

}  // namespace

LPITEMIDLIST CSystem::splitItemIDList(LPCITEMIDLIST list, LPITEMIDLIST* last) {
  QUON_DCHECK(list);
  int parentSize = 0;
  int lastSize = 0;
  const ITEMIDLIST* lastItem = list;
  for (const ITEMIDLIST* item = list; sizeOfItem(item) != 0; item = nextItem(item)) {
    parentSize += lastSize;
    lastSize = sizeOfItem(item);
    lastItem = item;
  }
  LPITEMIDLIST parent = copyItems(*this, list, parentSize);
  if (last) *last = copyItems(*this, lastItem, lastSize);
  return parent;
}

LPITEMIDLIST CSystem::copyItemIDList(LPCITEMIDLIST list) {
  QUON_DCHECK(list);
  int size = 0;
  for (const ITEMIDLIST* item = list; sizeOfItem(item) != 0; item = nextItem(item)) {
    size += sizeOfItem(item);
  }
  return copyItems(*this, list, size);
}

IShellFolder* CSystem::getDesktopShellFolder() {
  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop))) return nullptr;
  return desktop;
}

void* CSystem::bindToObject(LPCITEMIDLIST list, REFIID iid) {
  QUON_DCHECK(list);
  const internal::TComPtr<IShellFolder> desktop =
      internal::TComPtr<IShellFolder>::adopt(getDesktopShellFolder());
  if (!desktop) return nullptr;
  void* object = nullptr;
  HRESULT result = list->mkid.cb != 0 ? desktop->BindToObject(list, nullptr, iid, &object)
                                      : desktop->QueryInterface(iid, &object);
  return SUCCEEDED(result) ? object : nullptr;
}

void* CSystem::bindToParent(LPCITEMIDLIST list, REFIID iid, LPITEMIDLIST* last) {
  if (last) *last = nullptr;
  void* result = nullptr;
  if (const internal::ShellMemory<ITEMIDLIST> parent{splitItemIDList(list, last)};
      parent.isValid()) {
    result = bindToObject(parent.get(), iid);
  }
  if (!result && last && *last) {
    freeItemIDList(*last);
    *last = nullptr;
  }
  return result;
}

void* CSystem::getUIObjectOf(LPCITEMIDLIST list, REFIID iid, HWND owner) {
  LPITEMIDLIST split = nullptr;
  const internal::TComPtr<IShellFolder> parent = internal::TComPtr<IShellFolder>::adopt(
      static_cast<IShellFolder*>(bindToParent(list, IID_IShellFolder, &split)));
  const internal::ShellMemory<ITEMIDLIST> last(split);
  if (!parent) return nullptr;
  void* object = nullptr;
  LPCITEMIDLIST item = last.get();
  if (FAILED(parent->GetUIObjectOf(owner, 1, &item, iid, nullptr, &object))) object = nullptr;
  return object;
}

LPITEMIDLIST CSystem::getLinkTarget(LPCITEMIDLIST list, NotShortcut notShortcut) {
  LPITEMIDLIST target = nullptr;
  if (const internal::TComPtr<IShellLinkW> link = internal::TComPtr<IShellLinkW>::adopt(
          static_cast<IShellLinkW*>(getUIObjectOf(list, IID_IShellLinkW, nullptr)))) {
    if (FAILED(link->GetIDList(&target))) target = nullptr;
  }
  if (target) return target;
  return notShortcut == NotShortcut::kCopy ? copyItemIDList(list) : nullptr;
}

String CSystem::itemIDListToPath(LPCITEMIDLIST list, Shortcuts shortcuts) {
  const internal::ShellMemory<ITEMIDLIST> followed(
      shortcuts == Shortcuts::kFollow ? getLinkTarget(list, NotShortcut::kCopy) : nullptr);
  if (followed.isValid()) list = followed.get();
  // Whether the list binds as a folder; the folder itself goes at once.
  const bool folder = static_cast<bool>(internal::TComPtr<IShellFolder>::adopt(
      static_cast<IShellFolder*>(bindToObject(list, IID_IShellFolder))));
  wchar_t buffer[kItemPathBuffer] = {};
  String path;
  if (SHGetPathFromIDListW(list, buffer) && buffer[0] != 0) {
    path = String::copyWide(buffer);
    if (folder && !path->endsWith(L"\\") && !path->endsWith(L"/")) path += L"\\";
  }
  return path;
}

P<IURI> CSystem::itemIDListToURI(LPCITEMIDLIST list, Shortcuts shortcuts) {
  String path = itemIDListToPath(list, shortcuts);
  return path->isNull() ? P<IURI>() : pathToURI(path);
}

P<IURI> CSystem::getSpecialFolderPath(int csidl) {
  if (!internal::shellAllocator()) return P<IURI>();
  LPITEMIDLIST found = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &found))) return P<IURI>();
  const internal::ShellMemory<ITEMIDLIST> list(found);
  wchar_t buffer[kSpecialFolderBuffer] = {};
  if (!SHGetPathFromIDListW(list.get(), buffer) || buffer[0] == 0) return P<IURI>();
  String path = String::copyWide(buffer);
  if (!path->endsWith(L"\\") && !path->endsWith(L"/")) path += L"/";
  return pathToURI(path);
}

// The win32:: prefix is needed in each of these: the bare name would find the member itself and
// recurse without end.
bool CSystem::isWinNT() { return win32::isWinNT(); }
bool CSystem::isWin2000Or98() { return win32::isWin2000Or98(); }
bool CSystem::isWin2000OrME() { return win32::isWin2000OrME(); }
bool CSystem::isWin2000() { return win32::isWin2000(); }
bool CSystem::isWinXPExactly() { return win32::isWinXPExactly(); }
bool CSystem::isWinXP() { return win32::isWinXP(); }
bool CSystem::isWinVista() { return win32::isWinVista(); }
bool CSystem::isWin7() { return win32::isWin7(); }
bool CSystem::isWin8() { return win32::isWin8(); }

}  // namespace win32
}  // namespace quon
