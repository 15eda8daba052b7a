#include "quon/win32/volume/VolumeCalls.h"

#include "quon/win32/internal/BindExport.h"

namespace quon {
namespace win32 {

namespace {

VolumeCalls lookUp() {
  // Neither kept nor freed: kernel32 stays loaded in every process.
  HMODULE kernel = LoadLibraryA("kernel32.dll");
  VolumeCalls calls{};
  internal::bindExport(calls.getDiskFreeSpaceEx, kernel, "GetDiskFreeSpaceExW");
  internal::bindExport(calls.getVolumeNameForVolumeMountPoint, kernel,
                       "GetVolumeNameForVolumeMountPointW");
  internal::bindExport(calls.getVolumePathName, kernel, "GetVolumePathNameW");
  internal::bindExport(calls.findFirstVolume, kernel, "FindFirstVolumeW");
  internal::bindExport(calls.findNextVolume, kernel, "FindNextVolumeW");
  internal::bindExport(calls.findVolumeClose, kernel, "FindVolumeClose");
  internal::bindExport(calls.getVolumePathNamesForVolumeName, kernel,
                       "GetVolumePathNamesForVolumeNameW");
  calls.getVolumeInformation = &GetVolumeInformationW;
  calls.getDiskFreeSpace = &GetDiskFreeSpaceW;
  calls.getLogicalDriveStrings = &GetLogicalDriveStringsW;
  return calls;
}

}  // namespace

const VolumeCalls& VolumeCalls::system() {
  // Mend: a lookup per manager would ask kernel32 for the same seven
  // addresses again for every volume and file system the library makes.
  static const VolumeCalls calls = lookUp();
  return calls;
}

}  // namespace win32
}  // namespace quon
