#include "quon/win32/filesystem/ShellPaths.h"

#include <shlobj.h>

#include "quon/core/Check.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CException.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/shell/ShellIdURI.h"

namespace quon {
namespace win32 {

P<IURI> toFileURI(const IURI* uri) {
  QUON_DCHECK(uri);
  if (uri->isScheme(String("file"))) return P<IURI>(const_cast<IURI*>(uri));
  if (!uri->isScheme(String("shellid"))) throw CURITypeNotSupportedError(nullptr);
  P<CItemIDList> list = shellIdURIToItemIDList(uri);
  P<CItemIDList> parent, last;
  list->split(parent, last);
  if (parent) return itemIDListToFileURI(list.get(), uri->isFolderPath());
  return itemIDListToFileURI(getSpecialFolderItemIDList(CSIDL_DESKTOP).get(), true);
}

P<IURI> itemIDListToFileURI(const CItemIDList* list, bool folder) {
  return getPathes()->pathToURI(itemIDListToWin32Path(list, folder));
}

String itemIDListToWin32Path(const CItemIDList* list, bool folder) {
  // SHGetPathFromIDListW is told no buffer size and expects room for MAX_PATH (260) characters.
  wchar_t buffer[520] = {};
  if (!list || !SHGetPathFromIDListW(list->get(), buffer)) {
    throw CError(String("The ITEMIDLIST does not refer to a path."), String());
  }
  String path = String::copyWide(buffer);
  // "C:\Temp" becomes "C:\Temp\", while a root such as "C:\" stays as it is.
  if (folder && !path->endsWith("\\") && !path->endsWith("/")) path += "\\";
  return path;
}

P<CItemIDList> pathToItemIDList(const String& path) {
  return CShellFolder(nullptr).parseDisplayName(nullptr, path);
}

P<CItemIDList> getSpecialFolderItemIDList(int csidl) {
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) || !list) return nullptr;
  return createItemIDList(list);
}

P<IURI> getSpecialFolderURI(int csidl) {
  // Mend: the plain steps would turn the missing list of a folder the shell
  // does not have into the desktop's "shellid:/".
  P<CItemIDList> list = getSpecialFolderItemIDList(csidl);
  return list ? itemIDListToShellIdURI(list.get(), true) : nullptr;
}

P<IURI> getFileIconURI(const IURI* fileURI, bool open) {
  QUON_DCHECK(fileURI);
  try {
    P<CItemIDList> list = pathToItemIDList(uriToWin32Path(fileURI, UriPathFallback::kEmptyString));
    // The desktop's own folder has no parent to ask: its icon is its own.
    if (!list->removeLast()) return iconURIForItemIDList(list.get(), open);
    CShellFolder folder(list.get());
    String name = fileURI->getName();
    // A drive such as "C:" parses only as its root.
    if (name->getLength() == 2 && name->find(static_cast<unsigned>(':'), 0).index >= 0) {
      name += "\\";
    }
    P<CItemIDList> item = folder.parseDisplayName(nullptr, name);
    return folder.getIconURI(item->get(), open);
  } catch (const CException&) {
    return nullptr;
  }
}

}  // namespace win32
}  // namespace quon
