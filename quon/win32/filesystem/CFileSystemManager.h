#ifndef QUON_WIN32_FILESYSTEM_CFILESYSTEMMANAGER_H
#define QUON_WIN32_FILESYSTEM_CFILESYSTEMMANAGER_H

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/core/containers/IArray.h"
#include "quon/core/containers/TFrailArray.h"
#include "quon/win32/filesystem/IFileSystemManager.h"
#include "quon/win32/filesystem/IFileSystemVolumeListener.h"

namespace quon {

// Dispatches to its file systems under its one mutex, held for the whole of
// every operation, calls into file systems and listeners included.
//
// - URI and volume-id operations go to the first file system that accepts,
//   asked from the last registered to the first; isVirtualURI asks from the
//   first. None accepting: CURITypeNotSupportedError for the URI, or
//   CInvalidVolumeIDError for the id.
// - getVolumes and getRoots collect every file system's answer, first to
//   last.
// - The manager listens to its file systems exactly while it has listeners
//   of its own, and relays their events to those, last to first, with
//   itself as the file system.
class CFileSystemManager : public CObject,
                           public virtual IFileSystemManager,
                           public virtual IFileSystemVolumeListener {
 public:
  CFileSystemManager();
  // Unsubscribes from every file system it still holds, so that one kept
  // alive elsewhere never calls it again.
  ~CFileSystemManager() override;

  void addFileSystem(IFileSystem* fileSystem) override;
  void removeFileSystem(IFileSystem* fileSystem) override;

  bool supportsURI(const IURI* uri) override;
  bool supportsVolumeID(const String& volumeId) override;
  P<IFileSystemVolume> getVolumeForURI(const IURI* uri) override;
  P<IFileSystemVolume> getVolume(const String& volumeId) override;
  P<IEnum> getVolumes(const String& filter) override;
  void addVolumeListener(IFileSystemVolumeListener* listener) override;
  void addOwnedVolumeListener(IFileSystemVolumeListener* listener) override;
  void removeVolumeListener(IFileSystemVolumeListener* listener) override;
  std::int64_t getAvailableSpace(const IURI* uri) override;
  P<IEnum> getRoots() override;
  P<IEnum> getPathURIs(const IURI* uri) override;
  P<IFileObjectCursor> createFolderCursor(const IURI* uri, const String& filter) override;
  P<IFileObjectCursor> createShellFolderCursor(const IURI* uri) override;
  bool isVirtualURI(const IURI* uri) override;
  P<IFileObject> getFileObject(const IURI* uri) override;
  // Null: the manager has no icon of its own.
  P<IURI> getIconURI() override;
  P<IBase> getExtraObject(void* unused) override;

  void volumesArrived(IFileSystem* fileSystem) override;
  void volumesRemoved(IFileSystem* fileSystem) override;

 private:
  // The file system at |index|, counted.
  P<IFileSystem> fileSystemAt(int index) const;
  // The last registered that accepts |uri|; raises when none does.
  P<IFileSystem> forURI(const IURI* uri) const;
  void subscribeAll();
  void unsubscribeAll();
  template <class Call>
  void tellListeners(Call call);
  template <class Collect>
  P<IEnum> collect(Collect each);

  Mutex mutex_;
  P<IArray> fileSystems_;
  TFrailArray<IFileSystemVolumeListener> listeners_;
};

}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_CFILESYSTEMMANAGER_H
