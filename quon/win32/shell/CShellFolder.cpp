#include "quon/win32/shell/CShellFolder.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <utility>
#include <vector>

#include "quon/core/Check.h"
#include "quon/core/errors/CError.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/win32/icon/IconURIs.h"
#include "quon/win32/internal/TaskMemory.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/shell/ShellFolderCalls.h"

namespace quon {
namespace win32 {

namespace {

[[noreturn]] void raise(const char* description) { throw CError(String(description), String()); }

// The plain form of a "\\?\" path: "\\?\UNC\server\share" is
// "\\server\share", any other loses the prefix; the rest as it is. Mend:
// removing every "\\?\", as the plain steps do, would leave
// "UNC\server\share" of a long UNC path, which names no share.
String withoutLongPrefix(const String& path) {
  // The first form drops 8 characters and puts two backslashes back; otherwise 4 go, so \\?\C:\a
  // becomes C:\a.
  if (path->startsWithIgnoreCase("\\\\?\\UNC\\", 0)) return String("\\\\") + path.substring(8, -1);
  return path.substring(4, -1);
}

DWORD_PTR fileInfo(LPCITEMIDLIST list, SHFILEINFOW& info, UINT flags) {
  return ShellFolderCalls::current().getFileInfo(reinterpret_cast<LPCWSTR>(list), 0, &info,
                                                 sizeof info, flags);
}

}  // namespace

CShellFolder::CShellFolder(const CItemIDList* list) {
  if (list) list_.assign(*list);
  IShellFolder* found = nullptr;
  if (FAILED(SHGetDesktopFolder(&found)) || !found) raise("Error binding to shell folder.");
  internal::TComPtr<IShellFolder> desktop = internal::TComPtr<IShellFolder>::adopt(found);
  if (list_.isNull() || list_.isEmpty()) {
    folder_ = std::move(desktop);
    return;
  }
  void* bound = nullptr;
  if (FAILED(desktop->BindToObject(list_.get(), nullptr, IID_IShellFolder, &bound))) {
    raise("Error binding to shell folder.");
  }
  folder_ = internal::TComPtr<IShellFolder>::adopt(static_cast<IShellFolder*>(bound));
}

CShellFolder::CShellFolder(const CItemIDList* list, IShellFolder* folder)
    : folder_(internal::TComPtr<IShellFolder>::adopt(folder)) {
  if (list) list_.assign(*list);
}

CShellFolder::~CShellFolder() = default;

IEnumIDList* CShellFolder::enumObjects(HWND owner, unsigned flags) {
  IEnumIDList* items = nullptr;
  if (FAILED(folder_->EnumObjects(owner, flags, &items))) {
    raise("Error enumerating shell folder contents.");
  }
  return items;
}

unsigned CShellFolder::getAttributes(LPCITEMIDLIST item, unsigned mask) {
  QUON_DCHECK(item);
  SFGAOF attributes = mask;
  if (FAILED(folder_->GetAttributesOf(1, &item, &attributes))) {
    raise("Error obtaining shell folder item information.");
  }
  return attributes;
}

String CShellFolder::getDisplayName(LPCITEMIDLIST item, unsigned flags) {
  QUON_DCHECK(item);
  STRRET name{};
  LPWSTR text = nullptr;
  if (FAILED(folder_->GetDisplayNameOf(item, flags, &name)) ||
      FAILED(StrRetToStrW(&name, item, &text))) {
    raise("Error obtaining shell folder item information.");
  }
  // The copy may raise: the shell's text goes either way.
  const internal::TaskMemory<wchar_t> owned(text);
  return internal::fromWide(owned.get(), -1);
}

P<CItemIDList> CShellFolder::parseDisplayName(HWND owner, const String& path) {
  LPITEMIDLIST list = nullptr;
  HRESULT result = folder_->ParseDisplayName(
      owner, nullptr, const_cast<LPWSTR>(internal::WideText(path).get()), nullptr, &list, nullptr);
  if (FAILED(result) && path->startsWith("\\\\?\\", 0)) {
    result = folder_->ParseDisplayName(
        owner, nullptr, const_cast<LPWSTR>(internal::WideText(withoutLongPrefix(path)).get()),
        nullptr, &list, nullptr);
  }
  if (FAILED(result)) {
    throw CError(String("Error obtaining ITEMIDLIST from path or name:") + path +
                     " result:" + int64ToString(static_cast<std::int32_t>(result)),
                 String());
  }
  return createItemIDList(list);
}

String CShellFolder::getTypeName(LPCITEMIDLIST item) {
  CItemIDList absolute(list_);
  absolute.appendItem(item);
  SHFILEINFOW info{};
  if (!fileInfo(absolute.get(), info, SHGFI_PIDL | SHGFI_TYPENAME)) {
    return String();
  }
  return String::copyWide(info.szTypeName);
}

int CShellFolder::getIconIndex(LPCITEMIDLIST item, bool open) {
  QUON_DCHECK(item);
  void* found = nullptr;
  if (FAILED(folder_->QueryInterface(IID_IShellIcon, &found)) || !found) return -1;
  const internal::TComPtr<IShellIcon> icons =
      internal::TComPtr<IShellIcon>::adopt(static_cast<IShellIcon*>(found));
  int index = -1;
  return icons->GetIconOf(item, open ? GIL_OPENICON : 0, &index) == S_OK ? index : -1;
}

bool CShellFolder::getIconLocation(LPCITEMIDLIST item, bool open, String& file, int& index) {
  QUON_DCHECK(item);
  file = String();
  index = -1;
  void* object = nullptr;
  if (FAILED(folder_->GetUIObjectOf(nullptr, 1, &item, IID_IExtractIconW, nullptr, &object)) ||
      !object) {
    return false;
  }
  const internal::TComPtr<IExtractIconW> extract =
      internal::TComPtr<IExtractIconW>::adopt(static_cast<IExtractIconW*>(object));
  std::vector<wchar_t> buffer(2000);
  int found = -1;
  UINT flags = 0;
  if (extract->GetIconLocation(open ? GIL_OPENICON : 0, buffer.data(), 2000, &found, &flags) !=
      S_OK) {
    return false;
  }
  file = String::copyWide(buffer.data());
  index = found;
  return true;
}

P<IURI> CShellFolder::getIconURI(LPCITEMIDLIST item, bool open) {
  CItemIDList absolute(list_);
  absolute.appendItem(item);
  if (P<IURI> icon = iconURIForItemIDList(&absolute, open)) return icon;
  const int index = getIconIndex(item, open);
  if (index != -1) return createSysIconURI(index);
  String file;
  int fileIndex = -1;
  if (getIconLocation(item, open, file, fileIndex)) return createIconFileURI(file, fileIndex);
  return nullptr;
}

P<IURI> iconURIForItemIDList(const CItemIDList* absoluteList, bool open) {
  QUON_DCHECK(absoluteList);
  const UINT openFlag = open ? SHGFI_OPENICON : 0;
  const UINT attempts[] = {
      SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_ADDOVERLAYS | SHGFI_SYSICONINDEX | SHGFI_LINKOVERLAY,
      SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_SYSICONINDEX,
      SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_ADDOVERLAYS | SHGFI_ICON | SHGFI_LINKOVERLAY,
  };
  SHFILEINFOW info{};
  bool answered = false;
  for (UINT flags : attempts) {
    if (fileInfo(absoluteList->get(), info, flags | openFlag)) {
      answered = true;
      break;
    }
  }
  if (!answered) return nullptr;
  if (info.hIcon) return createWinHandleIconURI(info.hIcon);
  return info.iIcon != -1 ? createSysIconURI(info.iIcon) : nullptr;
}

P<CShellFolder> createShellFolder(const CItemIDList* list) {
  return P<CShellFolder>::adopt(new CShellFolder(list));
}

}  // namespace win32
}  // namespace quon
