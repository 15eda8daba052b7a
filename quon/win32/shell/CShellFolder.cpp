/*
 * Wraps an IShellFolder together with the item-ID list that leads to it from the desktop.
 * Construction either binds the folder through the desktop or takes a folder already bound, and
 * the queries then pass child items to that interface. Listing, attributes, names and parsing
 * raise CError on failure, while type names and icons report it through their result. An
 * enumerator goes to the caller, who must release it.
 */
#include "quon/win32/shell/CShellFolder.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <vector>

#include "quon/core/CError.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/win32/WideText.h"

namespace quon {
namespace win32 {

namespace {

[[noreturn]] void raise(const char* description) {
  throw CError(String(description), String());
}

// The plain form of a "\\?\" path: "\\?\UNC\server\share" is
// "\\server\share", any other loses the prefix; the rest as it is.
String withoutLongPrefix(const String& path) {
  // The first form drops 8 characters and puts two backslashes back; otherwise 4 go, so \\?\C:\a
  // becomes C:\a.
  if (path->startsWithIgnoreCase("\\\\?\\UNC\\", 0)) return String("\\\\") + path.substring(8, -1);
  return path.substring(4, -1);
}

}  // namespace

CShellFolder::CShellFolder(const CItemIDList* list) : folder_(nullptr) {
  if (list) list_.assign(*list);
  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop)) || !desktop) raise("Error binding to shell folder.");
  // Both lists stand for the desktop itself, so there is nothing to bind and its reference moves
  // straight into folder_.
  if (list_.isNull() || list_.isEmpty()) {
    folder_ = desktop;
    return;
  }
  void* bound = nullptr;
  const HRESULT result = desktop->BindToObject(list_.get(), nullptr, IID_IShellFolder, &bound);
  // Released before the result is tested, so the desktop reference is given back on failure too.
  desktop->Release();
  if (FAILED(result)) raise("Error binding to shell folder.");
  folder_ = static_cast<IShellFolder*>(bound);
}

// Takes over the caller's reference: nothing is added here, yet the destructor releases it.
CShellFolder::CShellFolder(const CItemIDList* list, IShellFolder* folder) : folder_(folder) {
  if (list) list_.assign(*list);
}

CShellFolder::~CShellFolder() {
  if (folder_) folder_->Release();
}

IEnumIDList* CShellFolder::enumObjects(HWND owner, unsigned flags) {
  IEnumIDList* items = nullptr;
  if (FAILED(folder_->EnumObjects(owner, flags, &items))) {
    raise("Error enumerating shell folder contents.");
  }
  return items;
}

unsigned CShellFolder::getAttributes(LPCITEMIDLIST item, unsigned mask) {
  SFGAOF attributes = mask;
  if (FAILED(folder_->GetAttributesOf(1, &item, &attributes))) {
    raise("Error obtaining shell folder item information.");
  }
  return attributes;
}

String CShellFolder::getDisplayName(LPCITEMIDLIST item, unsigned flags) {
  STRRET name{};
  LPWSTR text = nullptr;
  // The shell may return the name in several forms, one of them an offset into |item|;
  // StrRetToStrW turns each into task memory, which is freed below.
  if (FAILED(folder_->GetDisplayNameOf(item, flags, &name)) ||
      FAILED(StrRetToStrW(&name, item, &text))) {
    raise("Error obtaining shell folder item information.");
  }
  String result = String::copyWide(text);
  CoTaskMemFree(text);
  return result;
}

P<CItemIDList> CShellFolder::parseDisplayName(HWND owner, const String& path) {
  LPITEMIDLIST list = nullptr;
  HRESULT result = folder_->ParseDisplayName(
      owner, nullptr, const_cast<LPWSTR>(WideText(path).get()), nullptr, &list, nullptr);
  // A folder may refuse the long form, so such a path gets a second try without its prefix.
  if (FAILED(result) && path->startsWith("\\\\?\\", 0)) {
    result = folder_->ParseDisplayName(owner, nullptr,
                                       const_cast<LPWSTR>(WideText(withoutLongPrefix(path)).get()),
                                       nullptr, &list, nullptr);
  }
  if (FAILED(result)) {
    // The result code is printed as a signed decimal: 0x80070002 appears as -2147024894.
    throw CError(String("Error obtaining ITEMIDLIST from path or name:") + path + " result:" +
                     int64ToString(static_cast<std::int32_t>(result)),
                 String());
  }
  return createItemIDList(list);
}

String CShellFolder::getTypeName(LPCITEMIDLIST item) {
  // SHGFI_PIDL expects a list that starts at the desktop, so the child item is appended to a copy
  // of the folder's own list.
  CItemIDList absolute(list_);
  absolute.appendItem(item);
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(reinterpret_cast<LPCWSTR>(absolute.get()), 0, &info, sizeof info,
                      SHGFI_PIDL | SHGFI_TYPENAME)) {
    return String();
  }
  return String::copyWide(info.szTypeName);
}

int CShellFolder::getIconIndex(LPCITEMIDLIST item, bool open) {
  IShellIcon* icons = nullptr;
  if (FAILED(folder_->QueryInterface(IID_IShellIcon, reinterpret_cast<void**>(&icons))) ||
      !icons) {
    return -1;
  }
  int index = -1;
  const HRESULT result = icons->GetIconOf(item, open ? GIL_OPENICON : 0, &index);
  icons->Release();
  // GetIconOf answers S_FALSE, also a success code, when it has no index, so only S_OK counts.
  return result == S_OK ? index : -1;
}

bool CShellFolder::getIconLocation(LPCITEMIDLIST item, bool open, String& file, int& index) {
  // Both outputs are set first, so a false return leaves an empty file and index -1.
  file = String();
  index = -1;
  void* object = nullptr;
  if (FAILED(folder_->GetUIObjectOf(nullptr, 1, &item, IID_IExtractIconW, nullptr, &object)) ||
      !object) {
    return false;
  }
  auto* extract = static_cast<IExtractIconW*>(object);
  std::vector<wchar_t> buffer(2000);
  int found = -1;
  UINT flags = 0;
  const HRESULT result = extract->GetIconLocation(open ? GIL_OPENICON : 0, buffer.data(), 2000,
                                                  &found, &flags);
  extract->Release();
  // S_FALSE asks the caller to use a default icon, so it counts as no location.
  if (result != S_OK) return false;
  file = String::copyWide(buffer.data());
  index = found;
  return true;
}

P<CShellFolder> createShellFolder(const CItemIDList* list) {
  return P<CShellFolder>::adopt(new CShellFolder(list));
}

}  // namespace win32
}  // namespace quon
