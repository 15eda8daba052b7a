#ifndef QUON_WIN32_FILESYSTEM_CFILESYSTEM_H
#define QUON_WIN32_FILESYSTEM_CFILESYSTEM_H

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/core/containers/TFrailArray.h"
#include "quon/win32/filesystem/IFileSystem.h"
#include "quon/win32/volume/CVolumeManager.h"
#include "quon/win32/window/CMessageWindow.h"

namespace quon {
namespace win32 {

// The operating system's file system: "file" and "shellid" URIs, volume ids
// "osfs:" + a GUID or root path. It learns of arriving and departing volumes
// from WM_DEVICECHANGE through a hidden message window, made when the first
// listener is added and owned by that thread, where the events arrive.
//
// The listener list and the window are guarded by the file system's mutex;
// listeners are told after it is released (a listener such as the manager
// holds its own mutex while it calls in here, so holding ours across the
// calls would take the two in opposite orders).
class CFileSystem : public CObject,
                    public CMessageWindow::IMessageListener,
                    public virtual IFileSystem {
 public:
  CFileSystem();
  ~CFileSystem() override;

  bool supportsURI(const IURI* uri) override;
  bool supportsVolumeID(const String& volumeId) override;
  // The volume path the system gives; for a UNC path it cannot place, the
  // share root "\\server\share\" (also for "\\?\UNC\server\share\...").
  // Raises CURITypeNotSupportedError without URI for any other path.
  P<IFileSystemVolume> getVolumeForURI(const IURI* uri) override;
  // CInvalidVolumeIDError for an id without "osfs:"; existence is not checked.
  P<IFileSystemVolume> getVolume(const String& volumeId) override;
  // "osfs:" ids of the volume search (or the drive roots without GUID
  // paths) for the null filter and "file"; nothing for any other filter.
  P<IEnum> getVolumes(const String& filter) override;
  void addVolumeListener(IFileSystemVolumeListener* listener) override;
  void addOwnedVolumeListener(IFileSystemVolumeListener* listener) override;
  void removeVolumeListener(IFileSystemVolumeListener* listener) override;
  std::int64_t getAvailableSpace(const IURI* uri) override;
  // The desktop, "shellid:/".
  P<IEnum> getRoots() override;
  // The desktop, then one URI per leading part of the item's list, the item
  // last: each a file URI in folder form, or its "shellid" URI in folder
  // form when the part has no file-system path.
  P<IEnum> getPathURIs(const IURI* uri) override;
  P<IFileObjectCursor> createFolderCursor(const IURI* uri, const String& filter) override;
  P<IFileObjectCursor> createShellFolderCursor(const IURI* uri) override;
  // Every scheme but "file".
  bool isVirtualURI(const IURI* uri) override;
  P<IFileObject> getFileObject(const IURI* uri) override;
  P<IURI> getIconURI() override;
  P<IBase> getExtraObject(void* unused) override;

  // Tells every listener of a volume's arrival or removal.
  void onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The message window, null until the first listener came; for tests that
  // inject device changes.
  HWND getWindowHandleForTesting();

 private:
  void addListener(IFileSystemVolumeListener* listener, bool owned);

  CVolumeManager volumes_;
  Mutex mutex_;
  TFrailArray<IFileSystemVolumeListener> listeners_;
  P<CMessageWindow> window_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_CFILESYSTEM_H
