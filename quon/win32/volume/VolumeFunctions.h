#ifndef QUON_WIN32_VOLUME_VOLUMEFUNCTIONS_H
#define QUON_WIN32_VOLUME_VOLUMEFUNCTIONS_H

#include <windows.h>

namespace quon {
namespace win32 {

// The kernel32 volume functions a CVolumeManager calls. The first seven are
// looked up by name and may be null (older systems lack them); the last
// three exist everywhere and sit here only so that a test can describe a
// whole machine.
struct VolumeFunctions {
  BOOL(WINAPI* getDiskFreeSpaceEx)(LPCWSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
  BOOL(WINAPI* getVolumeNameForVolumeMountPoint)(LPCWSTR, LPWSTR, DWORD);
  BOOL(WINAPI* getVolumePathName)(LPCWSTR, LPWSTR, DWORD);
  HANDLE(WINAPI* findFirstVolume)(LPWSTR, DWORD);
  BOOL(WINAPI* findNextVolume)(HANDLE, LPWSTR, DWORD);
  BOOL(WINAPI* findVolumeClose)(HANDLE);
  BOOL(WINAPI* getVolumePathNamesForVolumeName)(LPCWSTR, LPWCH, DWORD, PDWORD);
  BOOL(WINAPI* getVolumeInformation)(LPCWSTR, LPWSTR, DWORD, LPDWORD, LPDWORD, LPDWORD, LPWSTR,
                                     DWORD);
  BOOL(WINAPI* getDiskFreeSpace)(LPCWSTR, LPDWORD, LPDWORD, LPDWORD, LPDWORD);
  DWORD(WINAPI* getLogicalDriveStrings)(DWORD, LPWSTR);

  // The first seven from kernel32.dll by their exact names (all null when
  // it does not load), the last three the functions themselves.
  static VolumeFunctions fromSystem();
};

// The table that volume managers made without one use: the hooked table
// when a test has set one, else the system's. The hook reaches the managers
// the library makes inside volumes, file systems and device lookups. Answers
// the hook it replaces; null restores the system's table. For tests: the
// table must outlive every manager made while it is set.
const VolumeFunctions* setVolumeFunctionsHook(const VolumeFunctions* table);
VolumeFunctions currentVolumeFunctions();

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_VOLUMEFUNCTIONS_H
