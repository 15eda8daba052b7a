/*
 * Builds the table of volume functions, mixing pointers looked up by name with ones linked
 * directly, and lets a hooked table take its place. The hook is one atomic pointer for the whole
 * process; reading it copies the table out, so a later exchange does not alter a copy already
 * handed out.
 */
#include "quon/win32/volume/VolumeFunctions.h"

#include <atomic>

#include "quon/win32/FindExport.h"

namespace quon {
namespace win32 {

namespace {

std::atomic<const VolumeFunctions*>& hook() {
  static std::atomic<const VolumeFunctions*> table(nullptr);
  return table;
}

}  // namespace

VolumeFunctions VolumeFunctions::fromSystem() {
  // Neither kept nor freed: kernel32 stays loaded in every process.
  HMODULE kernel = LoadLibraryA("kernel32.dll");
  VolumeFunctions table{};
  // The decltype casts take each signature from the header's field, so a signature is changed
  // there alone. The names must match the exports exactly, including the final W.
  table.getDiskFreeSpaceEx =
      findExport<decltype(table.getDiskFreeSpaceEx)>(kernel, "GetDiskFreeSpaceExW");
  table.getVolumeNameForVolumeMountPoint =
      findExport<decltype(table.getVolumeNameForVolumeMountPoint)>(
          kernel, "GetVolumeNameForVolumeMountPointW");
  table.getVolumePathName =
      findExport<decltype(table.getVolumePathName)>(kernel, "GetVolumePathNameW");
  table.findFirstVolume = findExport<decltype(table.findFirstVolume)>(kernel, "FindFirstVolumeW");
  table.findNextVolume = findExport<decltype(table.findNextVolume)>(kernel, "FindNextVolumeW");
  table.findVolumeClose = findExport<decltype(table.findVolumeClose)>(kernel, "FindVolumeClose");
  table.getVolumePathNamesForVolumeName =
      findExport<decltype(table.getVolumePathNamesForVolumeName)>(
          kernel, "GetVolumePathNamesForVolumeNameW");
  // Linked directly, so these three are set even when every lookup above found nothing.
  table.getVolumeInformation = &GetVolumeInformationW;
  table.getDiskFreeSpace = &GetDiskFreeSpaceW;
  table.getLogicalDriveStrings = &GetLogicalDriveStringsW;
  return table;
}

const VolumeFunctions* setVolumeFunctionsHook(const VolumeFunctions* table) {
  return hook().exchange(table);
}

VolumeFunctions currentVolumeFunctions() {
  const VolumeFunctions* table = hook().load();
  return table ? *table : VolumeFunctions::fromSystem();
}

}  // namespace win32
}  // namespace quon
