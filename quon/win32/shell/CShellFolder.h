#ifndef QUON_WIN32_SHELL_CSHELLFOLDER_H
#define QUON_WIN32_SHELL_CSHELLFOLDER_H

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/internal/TComPtr.h"
#include "quon/win32/shell/CItemIDList.h"

namespace quon {
namespace win32 {

// The shell folder of one absolute item-ID list, bound once and held until
// the object goes. "item" arguments are lists relative to the folder (one
// item, as its enumeration yields them), not null. COM must be initialised on the
// calling thread; one thread uses an object at a time.
//
// Shell failures of enumObjects, getAttributes, getDisplayName and
// parseDisplayName raise CError with fixed, untranslated texts; the type and
// icon queries answer the null string, -1 or false instead. The type query
// and iconURIForItemIDList call SHGetFileInfoW through
// ShellFolderCalls::current().
class CShellFolder : public CObject {
 public:
  // Binds the folder of a copy of |list|: the desktop itself for the null
  // and the empty list. Raises CError "Error binding to shell folder.".
  explicit CShellFolder(const CItemIDList* list);
  // Adopts |folder| (its reference becomes this object's) as the folder of
  // a copy of |list|; for tests that put a folder of their own behind it.
  CShellFolder(const CItemIDList* list, IShellFolder* folder);
  CShellFolder(const CShellFolder&) = delete;
  CShellFolder& operator=(const CShellFolder&) = delete;
  ~CShellFolder() override;

  // The folder's own absolute list.
  const CItemIDList& getItemIDList() const { return list_; }
  // The enumerator of EnumObjects with SHCONTF_ |flags|; the caller owns it.
  // Raises CError "Error enumerating shell folder contents.".
  IEnumIDList* enumObjects(HWND owner, unsigned flags);
  // The SFGAO_ bits of |mask| that the shell leaves for |item|.
  unsigned getAttributes(LPCITEMIDLIST item, unsigned mask);
  // The SHGDN_ |flags| name of |item|. Both raise CError "Error obtaining
  // shell folder item information.".
  String getDisplayName(LPCITEMIDLIST item, unsigned flags);
  // The list of |path| (a path or a name) relative to this folder. A
  // refused "\\?\" path is tried once more in its plain form: "\\?\UNC\"
  // becomes "\\", any other "\\?\" is dropped. Raises CError "Error
  // obtaining ITEMIDLIST from path or name:" + |path| + " result:" + the
  // HRESULT as signed decimal.
  P<CItemIDList> parseDisplayName(HWND owner, const String& path);
  // The shell's type name of |item|, or the null string.
  String getTypeName(LPCITEMIDLIST item);
  // The system image-list index from the folder's IShellIcon; -1 without
  // one or when it does not answer S_OK.
  int getIconIndex(LPCITEMIDLIST item, bool open);
  // File and index from the item's IExtractIconW; false, the null string
  // and -1 without one or when it does not answer S_OK.
  bool getIconLocation(LPCITEMIDLIST item, bool open, String& file, int& index);
  // The first icon URI of: iconURIForItemIDList of the item's absolute
  // list, the "winsysicon" URI of getIconIndex, the "iconfile" URI of
  // getIconLocation; null when none gives one.
  P<IURI> getIconURI(LPCITEMIDLIST item, bool open);

  IShellFolder* getShellFolder() const { return folder_.get(); }

 private:
  CItemIDList list_;
  internal::TComPtr<IShellFolder> folder_;
};

// The shell's small icon of an absolute list (not null), from the first SHGetFileInfoW
// that answers of: the image-list index with overlays, the plain index, the
// icon handle with overlays. A handle gives a "winHandle" URI that owns it,
// an index other than -1 a "winsysicon" URI; otherwise null.
P<IURI> iconURIForItemIDList(const CItemIDList* absoluteList, bool open);

// A new shell folder for |list|.
P<CShellFolder> createShellFolder(const CItemIDList* list);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SHELL_CSHELLFOLDER_H
