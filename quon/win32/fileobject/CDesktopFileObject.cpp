#include "quon/win32/fileobject/CDesktopFileObject.h"

#include <windows.h>
#include <shellapi.h>

#include "quon/core/errors/CError.h"
#include "quon/core/errors/CReadOnlyError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/shell/ShellIdURI.h"

namespace quon {
namespace win32 {

CDesktopFileObject::CDesktopFileObject() : list_(getSpecialFolderItemIDList(CSIDL_DESKTOP)) {
  // Mend: without the shell's list the plain steps would hand the shell a
  // null list, which names no item; that raises as a refused query does.
  if (!list_) list_ = createItemIDList();
  SHFILEINFOW info;
  ZeroMemory(&info, sizeof(info));
  // SHGFI_ATTR_SPECIFIED makes this an input mask: the shell is asked for these two flags alone
  // and writes its answer over them.
  info.dwAttributes = SFGAO_HASSUBFOLDER | SFGAO_FILESYSANCESTOR;
  if (list_->isNull() ||
      SHGetFileInfoW(reinterpret_cast<LPCWSTR>(list_->get()), 0, &info, sizeof(info),
                     SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES | SHGFI_ATTR_SPECIFIED) ==
          0) {
    throw CError(String(L"Error obtaining information about the shell's root item."), String());
  }
  name_ = String::copyWide(info.szDisplayName);
  container_ = (info.dwAttributes & SFGAO_HASSUBFOLDER) != 0;
  fileSystemAncestor_ = (info.dwAttributes & SFGAO_FILESYSANCESTOR) != 0;
  uri_ = itemIDListToShellIdURI(list_.get(), true);
}

void CDesktopFileObject::setCreationTime(std::int64_t) { throw CReadOnlyError(String(L"desktop")); }

void CDesktopFileObject::setAttributes(int) { throw CReadOnlyError(String(L"desktop")); }

P<IURI> CDesktopFileObject::getIconURI(bool open) {
  // Open and closed icons have separate slots, and each call overwrites its slot instead of
  // reusing it.
  P<IURI>& slot = icons_[open ? 1 : 0];
  slot = iconURIForItemIDList(list_.get(), open);
  return slot;
}

}  // namespace win32
}  // namespace quon
