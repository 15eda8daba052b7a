#include "quon/win32/icon/CIcon.h"

#include <cstdlib>

#include "quon/win32/internal/ScopedHandles.h"

namespace quon {
namespace win32 {

IconSize CIcon::getSize() {
  // A failed call leaves the record as it was: cleared, nothing is
  // measured or deleted.
  ICONINFO info = {};
  if (!GetIconInfo(handle_, &info)) return IconSize{0, 0};
  // The call made copies of the icon's bitmaps for the caller.
  const internal::ScopedGdiObject<HBITMAP> color(info.hbmColor);
  const internal::ScopedGdiObject<HBITMAP> mask(info.hbmMask);
  IconSize size{0, 0};
  BITMAP bitmap = {};
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
    size = IconSize{std::abs(bitmap.bmWidth), std::abs(bitmap.bmHeight)};
  } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
    size = IconSize{std::abs(bitmap.bmWidth), std::abs(bitmap.bmHeight) / 2};
  }
  return size;
}

}  // namespace win32
}  // namespace quon
