#ifndef QUON_WIN32_FILESYSTEM_SHELLPATHS_H
#define QUON_WIN32_FILESYSTEM_SHELLPATHS_H

#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/shell/CItemIDList.h"

namespace quon {
namespace win32 {

// Conversions between "file" URIs, "shellid" URIs, Windows paths and
// item-ID lists; URIs handed in are not null. COM must be initialised on
// the calling thread.

// A "file" URI itself; for a "shellid" URI the file URI of its item's path
// (the desktop's folder for "shellid:/"). Raises CURITypeNotSupportedError
// without URI for other schemes, CError "The ITEMIDLIST does not refer to a
// path." for an item without a file-system path.
P<IURI> toFileURI(const IURI* uri);
// The path converter's file URI of itemIDListToWin32Path.
P<IURI> itemIDListToFileURI(const CItemIDList* list, bool folder);
// The list's file-system path, with a final "\" when |folder|. Raises CError
// "The ITEMIDLIST does not refer to a path.".
String itemIDListToWin32Path(const CItemIDList* list, bool folder);
// The desktop-relative list of a Windows path (the desktop's
// parseDisplayName, with its errors).
P<CItemIDList> pathToItemIDList(const String& path);
// The list of special folder |csidl|; null when the shell has none.
P<CItemIDList> getSpecialFolderItemIDList(int csidl);
// Its "shellid" URI in folder form; null when the shell has no such folder
// (rather than the desktop's text, which a null list would give).
P<IURI> getSpecialFolderURI(int csidl);

// The small icon of the item of a "file" URI (the desktop's own for the
// desktop's folder), or null; every CException on the way gives null.
P<IURI> getFileIconURI(const IURI* fileURI, bool open);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_SHELLPATHS_H
