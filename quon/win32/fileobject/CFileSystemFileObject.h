#ifndef QUON_WIN32_FILEOBJECT_CFILESYSTEMFILEOBJECT_H
#define QUON_WIN32_FILEOBJECT_CFILESYSTEMFILEOBJECT_H

#include "quon/win32/fileobject/CFindRecordObject.h"

namespace quon {
namespace win32 {

// One file or folder of a local path, read once with FindFirstFileW (a
// folder URI with its final "/" describes the folder itself). A drive root
// is not searched: its record holds only the attributes, so its name is
// empty and its size and times come from the cleared record.
//
// The URI is not null. Raises CFileNotFoundError for it when the item (or
// the drive) is missing, and for a path holding "*" or "?", which the
// search would expand to another item.
class CFileSystemFileObject : public CFindRecordObject {
 public:
  explicit CFileSystemFileObject(const IURI* uri);

  P<IURI> getURI() override { return uri_; }
  // The file-types manager's name for the URI's extension, or the null
  // string.
  String getTypeName() override;

 private:
  P<IURI> uri_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_CFILESYSTEMFILEOBJECT_H
