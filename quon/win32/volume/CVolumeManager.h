#ifndef QUON_WIN32_VOLUME_CVOLUMEMANAGER_H
#define QUON_WIN32_VOLUME_CVOLUMEMANAGER_H

#include <windows.h>

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/String.h"
#include "quon/win32/volume/VolumeCalls.h"

namespace quon {
namespace win32 {

// The system's volume functions, with the newer ones looked up by name so
// that a system without them still works through the drive functions.
// Buffer sizes count UTF-16 units. Failures of label, free space, drive
// roots and mount paths raise through throwWin32Error; the GUID-path and
// volume-path queries answer the null string instead. No state changes
// after construction: any thread may use a manager.
class CVolumeManager : public CObject {
 public:
  // Over VolumeCalls::current().
  CVolumeManager();
  // Over |calls|, for a test that describes a machine to this one manager.
  explicit CVolumeManager(const VolumeCalls& calls) : functions_(calls) {}

  // GetVolumeNameForVolumeMountPointW was found.
  bool hasMountPointNames() const { return functions_.getVolumeNameForVolumeMountPoint; }
  // The root of the volume holding |path|; null when missing or failing.
  String getVolumePathName(const String& path) const;
  // The label of a root or GUID path.
  String getVolumeLabel(const String& path) const;
  // The GUID path of the volume mounted at |mountPoint| (a "\" is appended
  // first when missing); null when missing or failing. |error| (may be
  // null) receives GetLastError of the call itself, taken before anything
  // else can change it (0 when the function is missing).
  String getVolumeNameForMountPoint(const String& mountPoint, DWORD* error = nullptr) const;
  // The bytes free for the caller and the total free bytes of the volume
  // of |path|, each stored only where its pointer is not null. Without
  // GetDiskFreeSpaceExW both are the total free bytes.
  void getFreeSpace(const String& path, std::int64_t* available, std::int64_t* total) const;
  // GUID paths of all volumes (IString elements); null when a search
  // function is missing.
  P<IEnum> enumVolumeNames() const;
  // The drive roots (IString elements), such as "C:\".
  P<IEnum> enumDriveRoots() const;
  // The mount paths of a GUID path (IString elements); null when the
  // function is missing, empty when the volume is mounted nowhere.
  P<IEnum> getMountPaths(const String& guidPath) const;

 private:
  VolumeCalls functions_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_CVOLUMEMANAGER_H
