#include "quon/win32/icon/CIcon.h"

#include <cstdlib>

namespace quon {
namespace win32 {

CIcon::~CIcon() {
  if (ownership_ == IconOwnership::kOwned && handle_) DestroyIcon(handle_);
}

IconSize CIcon::getSize() {
  // A failed call leaves the record as it was: cleared, nothing is
  // measured or deleted.
  ICONINFO info = {};
  if (!GetIconInfo(handle_, &info)) return IconSize{0, 0};
  IconSize size{0, 0};
  BITMAP bitmap = {};
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
    size = IconSize{std::abs(bitmap.bmWidth), std::abs(bitmap.bmHeight)};
  } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
    size = IconSize{std::abs(bitmap.bmWidth), std::abs(bitmap.bmHeight) / 2};
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return size;
}

}  // namespace win32
}  // namespace quon
