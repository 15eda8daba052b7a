#ifndef BENCHMARKS_WIN32_ICONS_H
#define BENCHMARKS_WIN32_ICONS_H

#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <vector>

#include "benchmarks/win32/Handles.h"
#include "quon/core/Cast.h"
#include "quon/core/P.h"
#include "quon/win32/icon/IWin32Icon.h"

namespace bench {

// The system's small image list, which the icon factory's "winsysicon"
// icons come from.
inline HIMAGELIST smallImageList() {
  wchar_t program[2000];
  GetModuleFileNameW(nullptr, program, 2000);
  SHFILEINFOW record = {};
  return reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoW(program, 0, &record, sizeof record, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

// Which bitmaps of an icon a picture holds.
enum class IconParts { kColourAndMask, kColour };

// The format of a 32-bit picture of |width| by |height|, top row first.
inline BITMAPINFO topDownFormat(int width, int height) {
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

// What an icon shows: its colour bitmap's (and mask's) size and bits, each
// read as 32-bit rows from the top. Empty when the handle names no icon.
inline std::vector<std::uint32_t> iconPicture(HICON icon,
                                              IconParts parts = IconParts::kColourAndMask) {
  ICONINFO info = {};
  if (!GetIconInfo(icon, &info)) return {};
  // GetIconInfo hands out copies of the bitmaps, the caller's to delete.
  const ScopedBitmap colour(info.hbmColor), maskCopy(info.hbmMask);
  const ScopedMemoryDC dc(CreateCompatibleDC(nullptr));
  std::vector<std::uint32_t> picture;
  // A monochrome icon has no colour bitmap: its picture is in the mask.
  const HBITMAP mask = parts == IconParts::kColourAndMask || !colour ? maskCopy.get() : nullptr;
  for (HBITMAP bitmap : {colour.get(), mask}) {
    BITMAP size = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof size, &size)) continue;
    BITMAPINFO format = topDownFormat(size.bmWidth, size.bmHeight);
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(size.bmWidth) * size.bmHeight);
    GetDIBits(dc.get(), bitmap, 0, static_cast<UINT>(size.bmHeight), bits.data(), &format,
              DIB_RGB_COLORS);
    picture.push_back(static_cast<std::uint32_t>(size.bmWidth));
    picture.push_back(static_cast<std::uint32_t>(size.bmHeight));
    picture.insert(picture.end(), bits.begin(), bits.end());
  }
  return picture;
}

// What an icon of the icon factory shows.
inline std::vector<std::uint32_t> iconPicture(const quon::P<quon::IIcon>& icon,
                                              IconParts parts = IconParts::kColourAndMask) {
  return iconPicture(quon::mustCast<quon::win32::IWin32Icon>(icon.get())->getHandle(), parts);
}

}  // namespace bench

#endif  // BENCHMARKS_WIN32_ICONS_H
