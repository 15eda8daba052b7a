#ifndef QUON_WIN32_ICON_CICONFACTORY_H
#define QUON_WIN32_ICON_CICONFACTORY_H

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "quon/core/CObject.h"
#include "quon/win32/icon/IIconFactory.h"

namespace quon {
namespace win32 {

// Which column of the stock icon table applies: that of Windows 6.0 and
// later (imageres.dll) or that of older systems (shell32.dll).
enum class StockIconColumn { kWindows6, kOlder };

// The icon factory of the library (see IIconFactory), over the system's
// small-icon image list. It keeps no icons.
class CIconFactory : public CObject, public virtual IIconFactory {
 public:
  // The column of the running system.
  CIconFactory();
  // The column given, whatever the system.
  explicit CIconFactory(StockIconColumn column);

  P<IIcon> loadIcon(IURI* uri) override;
  P<IURI> getStockIconURI(int index) override;
  P<IURI> createEmbeddedIconURI(const void* pixels, int stride, int height) override;

 private:
  // Not owned: the system's own list.
  HIMAGELIST imageList_;
  StockIconColumn column_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_ICON_CICONFACTORY_H
