#ifndef QUON_WIN32_ICON_CICON_H
#define QUON_WIN32_ICON_CICON_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/icon/IWin32Icon.h"
#include "quon/win32/internal/ScopedHandles.h"

namespace quon {
namespace win32 {

// Whether an icon object destroys its handle when it goes.
enum class IconOwnership { kOwned, kBorrowed };

// A loaded icon over one HICON. An owned handle is destroyed with the
// object (a failure is ignored); a borrowed one belongs to someone else and
// is never destroyed here.
class CIcon : public CObject, public virtual IWin32Icon {
 public:
  CIcon(HICON handle, IconOwnership ownership)
      : handle_(handle),
        ownership_(ownership),
        owned_(ownership == IconOwnership::kOwned ? handle : nullptr) {}
  CIcon(const CIcon&) = delete;
  CIcon& operator=(const CIcon&) = delete;

  // The colour bitmap's size; for a monochrome icon, whose mask stacks the
  // AND and XOR masks, the mask's width and half its height.
  IconSize getSize() override;
  HICON getHandle() override { return handle_; }
  bool ownsHandle() const { return ownership_ == IconOwnership::kOwned; }

 private:
  HICON handle_;
  IconOwnership ownership_;
  // The handle once more when the icon owns it, else none.
  internal::ScopedIcon owned_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_ICON_CICON_H
