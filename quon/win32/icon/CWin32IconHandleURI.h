#ifndef QUON_WIN32_ICON_CWIN32ICONHANDLEURI_H
#define QUON_WIN32_ICON_CWIN32ICONHANDLEURI_H

#include <windows.h>

#include "quon/text/uri/CURI.h"
#include "quon/win32/internal/ScopedHandles.h"

namespace quon {
namespace win32 {

// A "winHandle" URI ("winHandle:/" and the handle in unsigned decimal) that
// owns the icon handle it names: destroyed with the URI unless detached.
// Loading the URI through the icon factory detaches the handle, which then
// belongs to the loaded icon. Its clones are plain URIs that own nothing.
//
//   P<IURI> uri = P<IURI>::adopt(new CWin32IconHandleURI(CopyIcon(icon)));
//   P<IIcon> loaded = getIconFactory()->loadIcon(uri.get());  // takes it
class CWin32IconHandleURI : public CURI {
 public:
  explicit CWin32IconHandleURI(HICON handle);
  ~CWin32IconHandleURI() override;
  CWin32IconHandleURI(const CWin32IconHandleURI&) = delete;
  CWin32IconHandleURI& operator=(const CWin32IconHandleURI&) = delete;

  // The handle while the URI still owns it, else null.
  HICON getHandle() const { return handle_.get(); }
  // Gives the handle up (answering it); the URI no longer destroys it.
  HICON detachHandle();

 private:
  internal::ScopedIcon handle_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_ICON_CWIN32ICONHANDLEURI_H
