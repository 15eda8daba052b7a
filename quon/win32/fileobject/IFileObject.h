#ifndef QUON_WIN32_FILEOBJECT_IFILEOBJECT_H
#define QUON_WIN32_FILEOBJECT_IFILEOBJECT_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IURI;

// One item of the file system or of the shell namespace, read when the
// object was made (a shell item reads its size and times on first use).
// Times are microseconds since 1900-01-01 UTC; -1 means not available, as
// for sizes. Attributes: bit 0 hidden, bit 1 read-only.
class IFileObject : public virtual IBase {
 public:
  // 0 file, 1 folder.
  virtual int getType() = 0;
  virtual bool isFile() = 0;
  virtual bool isFolder() = 0;
  // The item opens as a folder.
  virtual bool isContainer() = 0;
  // The item holds, or is an ancestor of, file-system items.
  virtual bool containsFileSystemItems() = 0;
  virtual String getName() = 0;
  virtual std::int64_t getSize() = 0;
  virtual std::int64_t getLastAccessTime() = 0;
  virtual std::int64_t getLastWriteTime() = 0;
  virtual std::int64_t getCreationTime() = 0;
  // Changes the item on disk, then the object; CReadOnlyError for items
  // that cannot change.
  virtual void setCreationTime(std::int64_t time) = 0;
  virtual int getAttributes() = 0;
  virtual void setAttributes(int attributes) = 0;
  virtual P<IURI> getURI() = 0;
  // The small icon (with |open| the open-folder variant), or null.
  virtual P<IURI> getIconURI(bool open) = 0;
  // The null string when the type is unknown.
  virtual String getTypeName() = 0;
};

// Walks the entries of one folder; the cursor itself describes the current
// entry:
//
//   while (cursor->next()) names.push_back(cursor->getName());
class IFileObjectCursor : public virtual IFileObject {
 public:
  // Moves to the next entry; false when there is none.
  virtual bool next() = 0;
  // A cursor over the current entry's contents.
  virtual P<IFileObjectCursor> createChildCursor() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_IFILEOBJECT_H
