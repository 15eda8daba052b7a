#ifndef QUON_WIN32_VOLUME_VOLUMECALLS_H
#define QUON_WIN32_VOLUME_VOLUMECALLS_H

#include <windows.h>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {

// The kernel32 volume functions a CVolumeManager calls. The first seven are
// looked up by name and may be null (older systems lack them); the last
// three exist everywhere and sit here only so that a test can describe a
// whole machine.
struct VolumeCalls {
  BOOL(WINAPI* getDiskFreeSpaceEx)(LPCWSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
  BOOL(WINAPI* getVolumeNameForVolumeMountPoint)(LPCWSTR, LPWSTR, DWORD);
  BOOL(WINAPI* getVolumePathName)(LPCWSTR, LPWSTR, DWORD);
  HANDLE(WINAPI* findFirstVolume)(LPWSTR, DWORD);
  BOOL(WINAPI* findNextVolume)(HANDLE, LPWSTR, DWORD);
  BOOL(WINAPI* findVolumeClose)(HANDLE);
  BOOL(WINAPI* getVolumePathNamesForVolumeName)(LPCWSTR, LPWCH, DWORD, PDWORD);
  BOOL(WINAPI* getVolumeInformation)
  (LPCWSTR, LPWSTR, DWORD, LPDWORD, LPDWORD, LPDWORD, LPWSTR, DWORD);
  BOOL(WINAPI* getDiskFreeSpace)(LPCWSTR, LPDWORD, LPDWORD, LPDWORD, LPDWORD);
  DWORD(WINAPI* getLogicalDriveStrings)(DWORD, LPWSTR);

  // The first seven from kernel32.dll by their exact names, the last three
  // the functions themselves; looked up once per process.
  static const VolumeCalls& system();
  // What the volume managers made without a table use: the table of the
  // innermost OverrideForTesting<VolumeCalls>, else system(). It reaches the
  // managers the library makes inside volumes, file systems and device
  // lookups.
  static const VolumeCalls& current() { return quon::internal::currentCalls<VolumeCalls>(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_VOLUMECALLS_H
