#ifndef QUON_WIN32_ICON_IWIN32ICON_H
#define QUON_WIN32_ICON_IWIN32ICON_H

#include <windows.h>

#include "quon/win32/icon/IIcon.h"

namespace quon {
namespace win32 {

// The Windows side of a loaded icon.
class IWin32Icon : public virtual IIcon {
 public:
  // The icon handle; it stays the icon's: a caller that keeps it longer
  // than the icon copies it (CopyIcon).
  virtual HICON getHandle() = 0;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_ICON_IWIN32ICON_H
