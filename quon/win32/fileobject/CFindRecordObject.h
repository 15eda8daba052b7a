#ifndef QUON_WIN32_FILEOBJECT_CFINDRECORDOBJECT_H
#define QUON_WIN32_FILEOBJECT_CFINDRECORDOBJECT_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/fileobject/IFileObject.h"

namespace quon {
namespace win32 {

// What a file object of a local path answers from its Windows find record;
// shared by the file object and the folder cursor, which differ in where
// the record and the URI come from.
class CFindRecordObject : public CObject, public virtual IFileObject {
 public:
  int getType() override { return isFolder() ? 1 : 0; }
  bool isFile() override { return !isFolder(); }
  bool isFolder() override { return (record_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  bool isContainer() override { return isFolder(); }
  bool containsFileSystemItems() override { return isFolder(); }
  String getName() override;
  std::int64_t getSize() override;
  std::int64_t getLastAccessTime() override;
  std::int64_t getLastWriteTime() override;
  std::int64_t getCreationTime() override;
  void setCreationTime(std::int64_t time) override;
  int getAttributes() override;
  void setAttributes(int attributes) override;
  P<IURI> getIconURI(bool open) override;

 protected:
  CFindRecordObject();

  WIN32_FIND_DATAW record_;

 private:
  // The last answers of getIconURI, closed and open, kept alive.
  P<IURI> icons_[2];
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_CFINDRECORDOBJECT_H
