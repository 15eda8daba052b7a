#ifndef QUON_WIN32_ICON_ICONURIS_H
#define QUON_WIN32_ICON_ICONURIS_H

#include <windows.h>

#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/icon/CIcon.h"

namespace quon {
namespace win32 {

// The icon URIs other parts of the library make (see IIconFactory).

// "winsysicon:" and |index| in decimal.
P<IURI> createSysIconURI(int index);

// A CWin32IconHandleURI that takes |handle| over.
P<IURI> createWinHandleIconURI(HICON handle);

// "iconfile" with the path and host of |path|'s "file" URI and |index| as
// the fragment: C:\x\y.ico and 3 give "iconfile:///C:/x/y.ico#3",
// \\server\share\a.ico keeps "server" as the host.
P<IURI> createIconFileURI(const String& path, int index);

// An icon handle loaded from a URI, and whether the loader passes it on to
// be destroyed by the icon made of it.
struct LoadedIcon {
  HICON handle;
  IconOwnership ownership;
};

// The loader of the "winModRes" and "winHandle" schemes and of file URIs;
// a null handle when nothing loads. "winModRes": the module handle in
// decimal as authority (the program's module without one), the path
// without its "/" as resource name, every "*" read as "#". "winHandle":
// the handle is owned only when it is taken over from a
// CWin32IconHandleURI that still holds it; any other handle (a number from
// text, or one already handed out) is borrowed, and one that names no icon
// gives null. Other schemes: the file of the URI's Windows path.
// |width|, |height| and |flags| go to LoadImageW.
LoadedIcon loadIconFromURI(IURI* uri, int width, int height, unsigned flags);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_ICON_ICONURIS_H
