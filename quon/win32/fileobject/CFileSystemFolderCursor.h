#ifndef QUON_WIN32_FILEOBJECT_CFILESYSTEMFOLDERCURSOR_H
#define QUON_WIN32_FILEOBJECT_CFILESYSTEMFOLDERCURSOR_H

#include <windows.h>

#include "quon/text/uri/CURI.h"
#include "quon/win32/fileobject/CFindRecordObject.h"
#include "quon/win32/internal/ScopedHandles.h"

namespace quon {
namespace win32 {

// The entries of a local folder (its URI not null) through the Windows
// file search, "." and ".." skipped. A null or empty filter means "*"; a filter holding "\" or
// "/" would walk another folder and raises CInvalidArgError. A missing or
// unreadable folder gives an empty cursor.
//
// Entry URIs are resolved against the folder's URI with a final "/" (added
// when the URI given has none), so that they name the entries of the
// folder the search walks; folder entries end with "/".
class CFileSystemFolderCursor : public CFindRecordObject, public virtual IFileObjectCursor {
 public:
  CFileSystemFolderCursor(const IURI* folder, const String& filter);
  ~CFileSystemFolderCursor() override;

  bool next() override;
  // A cursor over the current entry; CError "The file object is not a
  // folder." for a file entry.
  P<IFileObjectCursor> createChildCursor() override;
  P<IURI> getURI() override;
  // Always the null string: the walk does not ask the type of each entry.
  String getTypeName() override { return String(); }

 private:
  void skipDotEntries();

  // The components of the folder's URI, with its final "/", that every
  // entry URI shares.
  String folderScheme_;
  String folderPath_;
  String folderHost_;
  String folderPort_;
  String folderUserInfo_;
  // The folder's path escaped for a URI when it is UTF-16; else null.
  String folderRawPath_;
  internal::ScopedFindHandle search_;
  bool first_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_CFILESYSTEMFOLDERCURSOR_H
