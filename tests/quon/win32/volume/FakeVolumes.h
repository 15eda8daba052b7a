#ifndef TESTS_QUON_WIN32_VOLUME_FAKEVOLUMES_H
#define TESTS_QUON_WIN32_VOLUME_FAKEVOLUMES_H

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "quon/core/internal/OverrideForTesting.h"
#include "quon/win32/volume/VolumeCalls.h"

namespace quon {
namespace win32 {
namespace fake {

// A described machine behind a VolumeCalls table. Functions a test sets
// to null in |table| are "missing"; the rest answer from this state.
struct Volumes {
  std::vector<std::wstring> driveRoots;                   // "C:\" ...
  std::map<std::wstring, std::wstring> guidOfMountPoint;  // "C:\" -> "\\?\Volume{1}\"
  std::vector<std::wstring> volumeNames;                  // FindFirst/NextVolumeW
  size_t nextVolume = 0;
  // GetVolumePathNamesForVolumeNameW: succeeds on the size query when
  // |mountPathsFitNoBuffer|, else ERROR_MORE_DATA and then |mountPaths|.
  bool mountPathsFitNoBuffer = false;
  std::vector<std::wstring> mountPaths;
  DWORD sectorsPerCluster = 8, bytesPerSector = 512, freeClusters = 1000, totalClusters = 5000;
  ULONGLONG callerFree = 111, totalFree = 222;
  // Recorded: the buffer size given to GetVolumePathNameW.
  DWORD lastPathNameSize = 0;

  VolumeCalls table;
  Volumes();
};

// Installs a copy of |volumes|' table as the library's volume table, and
// |volumes| as the state the fake functions read, for its lifetime.
class ScopedVolumes {
 public:
  explicit ScopedVolumes(Volumes& volumes) : calls_(volumes.table), state_(&volumes) {}

 private:
  quon::internal::OverrideForTesting<VolumeCalls> calls_;
  quon::internal::OverrideForTesting<Volumes*> state_;
};

}  // namespace fake
}  // namespace win32
}  // namespace quon

#endif  // TESTS_QUON_WIN32_VOLUME_FAKEVOLUMES_H
