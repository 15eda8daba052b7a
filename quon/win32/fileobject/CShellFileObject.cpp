/*
 * Describes one item of a shell folder, reading its names, attributes and URIs at once and its
 * size and times later. setItem fills the object and may be called again with another item, which
 * is how a cursor moves through a folder. The getters for size and times go through loadTimes,
 * which reads all four values together. The setters need a file URI; they change the disk through
 * ItemChanges first and the fields afterwards, so a failed change leaves the fields as they were.
 */
#include "quon/win32/fileobject/CShellFileObject.h"

#include "quon/core/Check.h"
#include "quon/core/errors/CReadOnlyError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/CFileSystemFileObject.h"
#include "quon/win32/fileobject/ItemChanges.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/shell/ShellIdURI.h"

namespace quon {
namespace win32 {

namespace {

// SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_BROWSABLE
// | SFGAO_HIDDEN | SFGAO_READONLY.
constexpr unsigned kAskedAttributes = 0x780C0000u;

}  // namespace

CShellFileObject::CShellFileObject(CShellFolder* folder, LPCITEMIDLIST item)
    : name_(String::empty()) {
  if (folder != nullptr) setItem(folder, item);
}

bool CShellFileObject::setItem(CShellFolder* folder, LPCITEMIDLIST item) {
  QUON_DCHECK(folder && item);
  folder_ = P<CShellFolder>(folder);
  // Mend: the shell may report bits that were not asked for (Wine does);
  // counted as the plain steps count them, they would decide the type and
  // keep items that have none of the asked attributes.
  const unsigned flags = folder->getAttributes(item, kAskedAttributes) & kAskedAttributes;
  // A folder that is also browsable counts as a file: SFGAO_FOLDER alone gives type 1,
  // SFGAO_FOLDER with SFGAO_BROWSABLE gives type 0 and no container.
  if ((flags & SFGAO_FOLDER) && !(flags & SFGAO_BROWSABLE)) {
    type_ = 1;
    container_ = true;
    fileSystemAncestor_ = (flags & SFGAO_FILESYSANCESTOR) != 0;
  } else {
    type_ = 0;
    container_ = false;
    fileSystemAncestor_ = false;
  }
  attributes_ = ((flags & SFGAO_HIDDEN) ? 1 : 0) | ((flags & SFGAO_READONLY) ? 2 : 0);
  name_ = folder->getDisplayName(item, SHGDN_INFOLDER);
  String path;
  if (flags & SFGAO_FILESYSTEM) {
    path = folder->getDisplayName(item, SHGDN_FORPARSING);
    // The path gets its folder form before it becomes a URI: "C:\Temp" turns into "C:\Temp\",
    // while "C:\" stays as it is.
    if (type_ == 1 && !path->isNull() && !path->endsWith(L"/") && !path->endsWith(L"\\")) {
      path = path + L"\\";
    }
  }
  // The object keeps lists of its own, because the caller's item may go away after the call, as it
  // does in CShellFolderCursor::next.
  item_ = createItemIDList();
  item_->copyFrom(item);
  absolute_ = cloneItemIDList(&folder->getItemIDList());
  absolute_->append(item_.get());
  shellURI_ = itemIDListToShellIdURI(absolute_.get(), type_ == 1);
  if (path->isNull()) {
    fileURI_ = P<IURI>();
    reportedURI_ = shellURI_;
  } else {
    fileURI_ = getPathes()->pathToURI(path);
    reportedURI_ = fileURI_;
  }
  // Drops the size and times of the previous item; the next getter reads them anew.
  timesLoaded_ = false;
  return flags != 0;
}

void CShellFileObject::loadTimes() {
  if (timesLoaded_) return;
  if (fileURI_) {
    P<IFileObject> file = P<IFileObject>::adopt(new CFileSystemFileObject(fileURI_.get()));
    size_ = file->getSize();
    lastAccess_ = file->getLastAccessTime();
    lastWrite_ = file->getLastWriteTime();
    creation_ = file->getCreationTime();
  } else {
    size_ = lastAccess_ = lastWrite_ = creation_ = -1;
  }
  // Set last, so that a raise while reading leaves the values unloaded and the next getter tries
  // again.
  timesLoaded_ = true;
}

std::int64_t CShellFileObject::getSize() {
  loadTimes();
  return size_;
}

std::int64_t CShellFileObject::getLastAccessTime() {
  loadTimes();
  return lastAccess_;
}

std::int64_t CShellFileObject::getLastWriteTime() {
  loadTimes();
  return lastWrite_;
}

std::int64_t CShellFileObject::getCreationTime() {
  loadTimes();
  return creation_;
}

void CShellFileObject::requireFileURI() {
  if (!fileURI_) throw CReadOnlyError(reportedURI_ ? reportedURI_->toString() : String());
}

void CShellFileObject::setCreationTime(std::int64_t time) {
  requireFileURI();
  setCreationTimeOfURI(fileURI_.get(), time);
  // Values not loaded yet need no update, as loadTimes will read the new time from disk.
  if (timesLoaded_) creation_ = time;
}

void CShellFileObject::setAttributes(int attributes) {
  requireFileURI();
  setFileAttributesOfURI(fileURI_.get(), attributes);
  attributes_ = attributes;
}

P<IURI> CShellFileObject::getIconURI(bool open) {
  P<IURI>& slot = icons_[open ? 1 : 0];
  slot = folder_ && item_ ? folder_->getIconURI(item_->get(), open) : P<IURI>();
  return slot;
}

String CShellFileObject::getTypeName() {
  return folder_ && item_ ? folder_->getTypeName(item_->get()) : String();
}

}  // namespace win32
}  // namespace quon
