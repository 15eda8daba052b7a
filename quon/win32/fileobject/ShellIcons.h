#ifndef QUON_WIN32_FILEOBJECT_SHELLICONS_H
#define QUON_WIN32_FILEOBJECT_SHELLICONS_H

#include <shlobj.h>

#include "quon/core/P.h"
#include "quon/text/IURI.h"

namespace quon {
namespace win32 {

class CItemIDList;
class CShellFolder;

// The shell's small icons of items as icon URIs ("winHandle", "winsysicon"
// or "iconfile"); null when the shell has none. None of them raises. COM
// must be initialised on the calling thread.

// Of an absolute list: SHGetFileInfoW with three flag sets in turn.
P<IURI> iconURIForItemIDList(const CItemIDList* list, bool open);
// Of |item| of |folder|: the list's icon, else the folder's icon index,
// else its icon location.
P<IURI> iconURIOfFolderItem(CShellFolder& folder, LPCITEMIDLIST item, bool open);
// Of the item a "file" URI names, looked up in its parent shell folder;
// the desktop's for the desktop's own folder.
P<IURI> fileIconURI(const IURI* uri, bool open);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_SHELLICONS_H
