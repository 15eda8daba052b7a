#include "quon/win32/icon/IconURIs.h"

#include <cstdint>

#include "quon/core/Cast.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/icon/CWin32IconHandleURI.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"

namespace quon {
namespace win32 {

namespace {

// The path without one leading "/"; null when there is none.
String withoutLeadingSlash(const IURI* uri) {
  if (!uri->hasPath()) return String();
  String path = uri->getPath();
  if (path->startsWith("/", 0)) return String(path->substring(1, -1));
  return path;
}

bool namesIcon(HICON handle) {
  ICONINFO info = {};
  if (!GetIconInfo(handle, &info)) return false;
  // The call made copies of the icon's bitmaps for the caller.
  const internal::ScopedGdiObject<HBITMAP> color(info.hbmColor);
  const internal::ScopedGdiObject<HBITMAP> mask(info.hbmMask);
  return true;
}

LoadedIcon fromModule(IURI* uri, int width, int height, unsigned flags) {
  HMODULE module = GetModuleHandleW(nullptr);
  if (uri->hasAuthority() && !uri->getAuthority()->isEmpty()) {
    module = reinterpret_cast<HMODULE>(
        static_cast<std::intptr_t>(parseInt64Whole(uri->getAuthority(), 10)));
  }
  String name = withoutLeadingSlash(uri);
  if (name->isNull()) return LoadedIcon{nullptr, IconOwnership::kOwned};
  HANDLE image = LoadImageW(module, internal::WideText(String(name->replace(L"*", L"#"))).get(),
                            IMAGE_ICON, width, height, flags);
  return LoadedIcon{static_cast<HICON>(image), IconOwnership::kOwned};
}

LoadedIcon fromHandle(IURI* uri) {
  // Mend: only the URI object that still holds its handle hands it over. A
  // number alone, owned as the plain steps own it, would make an icon
  // destroy a handle that belongs to another (or names nothing).
  if (CWin32IconHandleURI* owner = probeCast<CWin32IconHandleURI>(uri)) {
    // Detaching moves the duty to destroy the handle to the receiver. When nothing is left to
    // detach, the path's number is tried as a borrowed handle.
    if (HICON handle = owner->detachHandle()) return LoadedIcon{handle, IconOwnership::kOwned};
  }
  String number = withoutLeadingSlash(uri);
  if (number->isNull()) return LoadedIcon{nullptr, IconOwnership::kBorrowed};
  HICON handle = reinterpret_cast<HICON>(static_cast<std::uintptr_t>(parseUInt64Whole(number, 10)));
  return LoadedIcon{namesIcon(handle) ? handle : nullptr, IconOwnership::kBorrowed};
}

LoadedIcon fromFile(IURI* uri, int width, int height, unsigned flags) {
  String path = uriToWin32Path(uri, UriPathFallback::kEmptyString);
  if (path->isNull() || path->isEmpty()) return LoadedIcon{nullptr, IconOwnership::kOwned};
  HANDLE image = LoadImageW(nullptr, internal::WideText(path).get(), IMAGE_ICON, width, height,
                            flags | LR_LOADFROMFILE);
  return LoadedIcon{static_cast<HICON>(image), IconOwnership::kOwned};
}

}  // namespace

P<IURI> createSysIconURI(int index) {
  CStringFormat format(String(L"winsysicon:%d"));
  format.pushInt64(index, true);
  return P<IURI>::adopt(new CURI(format.getString()));
}

P<IURI> createWinHandleIconURI(HICON handle) {
  return P<IURI>::adopt(new CWin32IconHandleURI(handle));
}

P<IURI> createIconFileURI(const String& path, int index) {
  P<IURI> file = getPathes()->pathToURI(path);
  return P<IURI>::adopt(new CURI(String(L"iconfile"), file->getPath(), file->getHost(), String(),
                                 String(), String(), int64ToString(index)));
}

LoadedIcon loadIconFromURI(IURI* uri, int width, int height, unsigned flags) {
  if (uri->isScheme(String(L"winModRes"))) return fromModule(uri, width, height, flags);
  if (uri->isScheme(String(L"winHandle"))) return fromHandle(uri);
  return fromFile(uri, width, height, flags);
}

}  // namespace win32
}  // namespace quon
