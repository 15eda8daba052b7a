#ifndef QUON_WIN32_FILEOBJECT_CSHELLFOLDERCURSOR_H
#define QUON_WIN32_FILEOBJECT_CSHELLFOLDERCURSOR_H

#include <shlobj.h>

#include "quon/win32/fileobject/CShellFileObject.h"
#include "quon/win32/internal/TComPtr.h"

namespace quon {
namespace win32 {

// The items of a shell folder named by a "file" or "shellid" URI, not null
// (other schemes raise CURITypeNotSupportedError; binding errors pass). Folders
// and non-folders, hidden items not asked for; items that report none of
// the asked attributes, or raise while read, are skipped. A folder whose
// enumeration fails gives an empty cursor. COM must be initialised.
class CShellFolderCursor : public CShellFileObject, public virtual IFileObjectCursor {
 public:
  explicit CShellFolderCursor(const IURI* uri);
  ~CShellFolderCursor() override;

  bool next() override;
  // A cursor over the current entry's URI; an entry that is no folder
  // fails in the new cursor's binding.
  P<IFileObjectCursor> createChildCursor() override;

 private:
  P<CShellFolder> walked_;
  internal::TComPtr<IEnumIDList> items_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_CSHELLFOLDERCURSOR_H
