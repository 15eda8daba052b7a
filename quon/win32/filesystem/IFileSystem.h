#ifndef QUON_WIN32_FILESYSTEM_IFILESYSTEM_H
#define QUON_WIN32_FILESYSTEM_IFILESYSTEM_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/filesystem/IFileSystemVolumeListener.h"
#include "quon/win32/volume/IFileSystemVolume.h"

namespace quon {

// One file system, addressed by URI and by volume id (a plain string such
// as "osfs:C:\", never parsed as a URI). URIs handed in are not null.
class IFileSystem : public virtual IBase {
 public:
  virtual bool supportsURI(const IURI* uri) = 0;
  virtual bool supportsVolumeID(const String& volumeId) = 0;
  // The volume that holds the item.
  virtual P<IFileSystemVolume> getVolumeForURI(const IURI* uri) = 0;
  virtual P<IFileSystemVolume> getVolume(const String& volumeId) = 0;
  // The volume ids (IString elements) of the URI scheme |filter| (the null
  // string: every scheme).
  virtual P<IEnum> getVolumes(const String& filter) = 0;
  // A bare entry: the listener must be removed before it goes.
  virtual void addVolumeListener(IFileSystemVolumeListener* listener) = 0;
  // A counted entry.
  virtual void addOwnedVolumeListener(IFileSystemVolumeListener* listener) = 0;
  virtual void removeVolumeListener(IFileSystemVolumeListener* listener) = 0;
  // Bytes free for the calling user on the item's volume.
  virtual std::int64_t getAvailableSpace(const IURI* uri) = 0;
  // Root URIs (IURI elements).
  virtual P<IEnum> getRoots() = 0;
  // The way from the root down to the item, the item last (IURI elements).
  virtual P<IEnum> getPathURIs(const IURI* uri) = 0;
  virtual P<IFileObjectCursor> createFolderCursor(const IURI* uri, const String& filter) = 0;
  virtual P<IFileObjectCursor> createShellFolderCursor(const IURI* uri) = 0;
  // The item is no plain file-system item.
  virtual bool isVirtualURI(const IURI* uri) = 0;
  virtual P<IFileObject> getFileObject(const IURI* uri) = 0;
  // The file system's own icon, or null.
  virtual P<IURI> getIconURI() = 0;
  // Always null; |unused| is not read.
  virtual P<IBase> getExtraObject(void* unused) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_IFILESYSTEM_H
