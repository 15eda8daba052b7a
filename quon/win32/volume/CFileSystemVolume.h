#ifndef QUON_WIN32_VOLUME_CFILESYSTEMVOLUME_H
#define QUON_WIN32_VOLUME_CFILESYSTEMVOLUME_H

#include "quon/core/CObject.h"
#include "quon/win32/volume/CVolumeManager.h"
#include "quon/win32/volume/IWin32FileSystemVolume.h"

namespace quon {
namespace win32 {

// A volume of the operating system, named by its GUID path or a root path
// as the volume functions take it. Holds no handle; a volume whose name no
// longer exists fails only when asked.
//
//   CFileSystemVolume volume(String("osfs:C:"));   // name "C:\"
//   volume.getID();                                // "osfs:\\?\Volume{...}\"
class CFileSystemVolume : public CObject, public virtual IWin32FileSystemVolume {
 public:
  // "osfs:" (case-sensitive) and a name: the name with a final "\"; any
  // other text (not null) is the name as it stands.
  explicit CFileSystemVolume(const String& idOrPath);

  // The GUID path of the name; null when the system has none.
  String getVolumeGUIDName(DWORD* error = nullptr) const;
  const String& getName() const { return name_; }

  // Raises CFileNotFoundError without URI when the name is neither a
  // volume nor an existing folder.
  String getID() override;
  String getLabel() override;
  // The mount paths of the GUID path; without one (or without the mount
  // path function) the drive roots whose GUID path or text is this volume's.
  P<IEnum> getMountPoints() override;
  std::int64_t getFreeSpace() override;
  String getDeviceLocation() override;
  std::int64_t getAvailableSpace() override;

 private:
  String name_;
  CVolumeManager volumes_;
};

// A new volume for a volume id or path.
P<IFileSystemVolume> createFileSystemVolume(const String& idOrPath);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_CFILESYSTEMVOLUME_H
