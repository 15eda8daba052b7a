/*
 * Looks up the small icon of a shell item and expresses it as an icon URI, falling back step by
 * step. fileIconURI splits a path into parent folder and item, iconURIOfFolderItem joins the two
 * into an absolute list for iconURIForItemIDList, and asks the folder itself when that yields
 * nothing.
 */
#include "quon/win32/fileobject/ShellIcons.h"

#include <windows.h>
#include <shellapi.h>

#include "quon/core/CException.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/fileobject/CDesktopFileObject.h"
#include "quon/win32/icon/IconURIs.h"
#include "quon/win32/shell/CItemIDList.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"

namespace quon {
namespace win32 {

P<IURI> iconURIForItemIDList(const CItemIDList* list, bool open) {
  const UINT openFlag = open ? SHGFI_OPENICON : 0;
  // The first two sets ask for an index into the system image list; only the last asks for an icon
  // handle.
  const UINT attempts[3] = {
      SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_ADDOVERLAYS | SHGFI_SYSICONINDEX | SHGFI_LINKOVERLAY,
      SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_SYSICONINDEX,
      SHGFI_PIDL | SHGFI_SMALLICON | SHGFI_ADDOVERLAYS | SHGFI_ICON | SHGFI_LINKOVERLAY};
  SHFILEINFOW info;
  // Clearing the structure keeps hIcon null unless a call fills it, which is how the code below
  // tells a handle from an index.
  ZeroMemory(&info, sizeof(info));
  bool found = false;
  for (UINT flags : attempts) {
    if (SHGetFileInfoW(reinterpret_cast<LPCWSTR>(list->get()), 0, &info, sizeof(info),
                       flags | openFlag) != 0) {
      found = true;
      break;
    }
  }
  if (!found) return P<IURI>();
  if (info.hIcon != nullptr) return createWinHandleIconURI(info.hIcon);
  return info.iIcon != -1 ? createSysIconURI(info.iIcon) : P<IURI>();
}

P<IURI> iconURIOfFolderItem(CShellFolder& folder, LPCITEMIDLIST item, bool open) {
  CItemIDList absolute(folder.getItemIDList());
  absolute.appendItem(item);
  P<IURI> uri = iconURIForItemIDList(&absolute, open);
  if (uri) return uri;
  const int index = folder.getIconIndex(item, open);
  if (index != -1) return createSysIconURI(index);
  String file;
  int location = 0;
  if (folder.getIconLocation(item, open, file, location)) return createIconFileURI(file, location);
  return P<IURI>();
}

P<IURI> fileIconURI(const IURI* uri, bool open) {
  try {
    P<CItemIDList> list =
        pathToItemIDList(getSystem()->uriToPath(uri, UriPathFallback::kEmptyString));
    // removeLast turns the list into that of the parent folder; when there is nothing to remove,
    // the desktop object supplies the icon.
    if (list->removeLast()) {
      P<CShellFolder> folder = createShellFolder(list.get());
      String name = uri->getName();
      // A drive named "C:" is passed to the parser as "C:\".
      if (name->getLength() == 2 && !name->find(L":", 0).isEnd()) name = name + L"\\";
      P<CItemIDList> item = folder->parseDisplayName(nullptr, name);
      return iconURIOfFolderItem(*folder, item->get(), open);
    }
    return P<IFileObject>::adopt(new CDesktopFileObject())->getIconURI(open);
  } catch (const CException&) {
    return P<IURI>();
  }
}

}  // namespace win32
}  // namespace quon
