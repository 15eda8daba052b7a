#ifndef QUON_WIN32_FILEOBJECT_CSHELLFILEOBJECT_H
#define QUON_WIN32_FILEOBJECT_CSHELLFILEOBJECT_H

#include <shlobj.h>

#include "quon/core/CObject.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/shell/CItemIDList.h"
#include "quon/win32/shell/CShellFolder.h"

namespace quon {
namespace win32 {

// One item of a shell folder. Its URI is the "file" URI of its path when
// it has one, else its "shellid" URI; size and times are read on first use
// (through a file object of the path; -1 without one). Items without a
// path cannot change: the setters raise CReadOnlyError with the URI's
// text.
class CShellFileObject : public CObject, public virtual IFileObject {
 public:
  // With a folder, setItem(folder, item) at once; without one the object
  // describes nothing yet (type -1).
  CShellFileObject(CShellFolder* folder, LPCITEMIDLIST item);

  // Reads the item's attributes, names and URIs; |folder| and |item| are
  // not null. False when the shell reports none of the attributes asked
  // for.
  bool setItem(CShellFolder* folder, LPCITEMIDLIST item);

  int getType() override { return type_; }
  bool isFile() override { return type_ == 0; }
  bool isFolder() override { return type_ == 1; }
  bool isContainer() override { return container_; }
  bool containsFileSystemItems() override { return fileSystemAncestor_; }
  String getName() override { return name_; }
  std::int64_t getSize() override;
  std::int64_t getLastAccessTime() override;
  std::int64_t getLastWriteTime() override;
  std::int64_t getCreationTime() override;
  void setCreationTime(std::int64_t time) override;
  int getAttributes() override { return attributes_; }
  void setAttributes(int attributes) override;
  P<IURI> getURI() override { return reportedURI_; }
  P<IURI> getIconURI(bool open) override;
  String getTypeName() override;

 protected:
  P<CShellFolder> folder_;

 private:
  void loadTimes();
  void requireFileURI();

  int type_ = -1;
  P<CItemIDList> absolute_;
  P<CItemIDList> item_;
  P<IURI> shellURI_;
  P<IURI> fileURI_;
  P<IURI> reportedURI_;
  String name_;
  int attributes_ = 0;
  bool container_ = false;
  bool fileSystemAncestor_ = false;
  std::int64_t size_ = -1;
  std::int64_t lastAccess_ = -1;
  std::int64_t lastWrite_ = -1;
  std::int64_t creation_ = -1;
  bool timesLoaded_ = false;
  P<IURI> icons_[2];
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_CSHELLFILEOBJECT_H
