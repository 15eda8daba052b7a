#include "tests/quon/win32/volume/FakeVolumes.h"

#include <cwchar>

namespace quon {
namespace win32 {
namespace fake {

namespace {

// The state of the innermost ScopedVolumes.
Volumes& state() { return **quon::internal::OverrideForTesting<Volumes*>::installed(); }

BOOL copyOut(const std::wstring& text, LPWSTR buffer, DWORD size) {
  // Sizes count characters with the final zero, so "C:\\" needs 4. A buffer that is too small is
  // left untouched.
  if (text.size() + 1 > size) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return FALSE;
  }
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return TRUE;
}

// Texts one after the other, each with its zero, and one more zero.
std::wstring textRun(const std::vector<std::wstring>& texts) {
  std::wstring run;
  // The roots C: and D: give 3 + 1 + 3 + 1 units and the last zero, 9 in all. An empty list gives
  // that one zero.
  for (const std::wstring& text : texts) run += text + L'\0';
  return run + L'\0';
}

BOOL WINAPI diskFreeSpaceEx(LPCWSTR, PULARGE_INTEGER caller, PULARGE_INTEGER total,
                            PULARGE_INTEGER free) {
  if (caller) caller->QuadPart = state().callerFree;
  if (total) total->QuadPart = 0;
  if (free) free->QuadPart = state().totalFree;
  return TRUE;
}

BOOL WINAPI volumeNameForMountPoint(LPCWSTR point, LPWSTR buffer, DWORD size) {
  auto found = state().guidOfMountPoint.find(point);
  if (found == state().guidOfMountPoint.end()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  return copyOut(found->second, buffer, size);
}

BOOL WINAPI volumePathName(LPCWSTR path, LPWSTR buffer, DWORD size) {
  state().lastPathNameSize = size;
  return copyOut(std::wstring(path, 3), buffer, size);
}

HANDLE WINAPI findFirstVolume(LPWSTR buffer, DWORD size) {
  if (state().volumeNames.empty()) return INVALID_HANDLE_VALUE;
  state().nextVolume = 1;
  copyOut(state().volumeNames[0], buffer, size);
  return reinterpret_cast<HANDLE>(1);
}

BOOL WINAPI findNextVolume(HANDLE, LPWSTR buffer, DWORD size) {
  if (state().nextVolume >= state().volumeNames.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  return copyOut(state().volumeNames[state().nextVolume++], buffer, size);
}

BOOL WINAPI findVolumeClose(HANDLE) { return TRUE; }

BOOL WINAPI volumePathNames(LPCWSTR, LPWCH buffer, DWORD size, PDWORD needed) {
  const std::wstring run = textRun(state().mountPaths);
  if (state().mountPathsFitNoBuffer) {
    *needed = 1;
    return TRUE;
  }
  *needed = static_cast<DWORD>(run.size());
  if (!buffer || size < run.size()) {
    SetLastError(ERROR_MORE_DATA);
    return FALSE;
  }
  std::wmemcpy(buffer, run.data(), run.size());
  return TRUE;
}

BOOL WINAPI volumeInformation(LPCWSTR, LPWSTR name, DWORD size, LPDWORD, LPDWORD, LPDWORD, LPWSTR,
                              DWORD) {
  return copyOut(L"FAKE", name, size);
}

BOOL WINAPI diskFreeSpace(LPCWSTR, LPDWORD sectors, LPDWORD bytes, LPDWORD free, LPDWORD total) {
  *sectors = state().sectorsPerCluster;
  *bytes = state().bytesPerSector;
  *free = state().freeClusters;
  *total = state().totalClusters;
  return TRUE;
}

DWORD WINAPI logicalDriveStrings(DWORD size, LPWSTR buffer) {
  const std::wstring run = textRun(state().driveRoots);
  if (run.size() > size) return static_cast<DWORD>(run.size());
  std::wmemcpy(buffer, run.data(), run.size());
  return static_cast<DWORD>(run.size() - 1);
}

}  // namespace

Volumes::Volumes()
    : table{&diskFreeSpaceEx, &volumeNameForMountPoint, &volumePathName,  &findFirstVolume,
            &findNextVolume,  &findVolumeClose,         &volumePathNames, &volumeInformation,
            &diskFreeSpace,   &logicalDriveStrings} {}

}  // namespace fake
}  // namespace win32
}  // namespace quon
