#ifndef QUON_WIN32_FILETYPE_CFILETYPE_H
#define QUON_WIN32_FILETYPE_CFILETYPE_H

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include "quon/core/CObject.h"
#include "quon/core/containers/IArray.h"
#include "quon/win32/filetype/IFileType.h"
#include "quon/win32/filetype/IWin32FileType.h"

namespace quon {
namespace win32 {

// One file type of the file-types manager. Not locked: the manager that
// made it serialises its changes.
class CFileType : public CObject, public virtual IFileType, public virtual IWin32FileType {
 public:
  // Empty name, no extensions, no icon (index -1), not a group, perceived
  // type PERCEIVED_TYPE_UNSPECIFIED.
  CFileType();
  // The same with the name and image-list index of |record|.
  explicit CFileType(const SHFILEINFOW& record);

  // With an icon index of 0 or more a new "winsysicon" URI of it on every
  // call, else the icon URI set (or null).
  P<IURI> getIconURI() override;
  String getName() override { return name_; }
  P<IEnum> getExtensions() override { return extensions_->getEnum(); }
  bool isGroup() override { return group_; }
  int getPerceivedType() override { return perceivedType_; }

  // Keeps a clone of |uri| (may be null).
  virtual void setIconURI(IURI* uri);
  virtual void setName(const String& name);
  virtual void setPerceivedType(int perceivedType);
  // Appends |extension|; one added twice is listed twice.
  virtual void addExtension(const String& extension);

  void setGroup(bool group) { group_ = group; }
  void setIconIndex(int index) { iconIndex_ = index; }
  int getIconIndex() const { return iconIndex_; }

 private:
  String name_;
  int perceivedType_;
  P<IArray> extensions_;
  bool group_;
  P<IURI> iconURI_;
  int iconIndex_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_CFILETYPE_H
