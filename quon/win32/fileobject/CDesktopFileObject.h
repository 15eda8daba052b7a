#ifndef QUON_WIN32_FILEOBJECT_CDESKTOPFILEOBJECT_H
#define QUON_WIN32_FILEOBJECT_CDESKTOPFILEOBJECT_H

#include "quon/core/CObject.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/shell/CItemIDList.h"

namespace quon {
namespace win32 {

// The desktop, root of the shell namespace: a folder named by the shell,
// with the URI "shellid:/", no size or times (-1) and no changes (the
// setters raise CReadOnlyError with "desktop"). Raises CError when the
// shell tells nothing about its root item. COM must be initialised.
class CDesktopFileObject : public CObject, public virtual IFileObject {
 public:
  CDesktopFileObject();

  int getType() override { return 1; }
  bool isFile() override { return false; }
  bool isFolder() override { return true; }
  bool isContainer() override { return container_; }
  bool containsFileSystemItems() override { return fileSystemAncestor_; }
  String getName() override { return name_; }
  std::int64_t getSize() override { return -1; }
  std::int64_t getLastAccessTime() override { return -1; }
  std::int64_t getLastWriteTime() override { return -1; }
  std::int64_t getCreationTime() override { return -1; }
  void setCreationTime(std::int64_t time) override;
  int getAttributes() override { return 0; }
  void setAttributes(int attributes) override;
  P<IURI> getURI() override { return uri_; }
  P<IURI> getIconURI(bool open) override;
  String getTypeName() override { return String(); }

 private:
  P<CItemIDList> list_;
  String name_;
  P<IURI> uri_;
  bool container_ = false;
  bool fileSystemAncestor_ = false;
  P<IURI> icons_[2];
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_CDESKTOPFILEOBJECT_H
