#include "quon/win32/volume/CVolumeManager.h"

#include <algorithm>
#include <vector>

#include "quon/core/containers/CArray.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/volume/VolumePath.h"

namespace quon {
namespace win32 {

namespace {

// The zero-terminated texts of |buffer| one after the other, up to the
// empty one or the end of the buffer. Mend: a call that found the buffer
// too small answers the size it needs and writes no empty text; reading up
// to one, as the plain steps do, would run past the buffer.
P<IEnum> enumTextRun(const wchar_t* buffer, size_t units) {
  P<CArray> texts = CArray::create();
  // For "C:\", zero, "D:\", zero, zero the position goes 0, 4, 8 and stops at the zero there.
  for (size_t at = 0; at < units && buffer[at];) {
    size_t end = at;
    while (end < units && buffer[end]) ++end;
    texts->add(String::copyWideChars(buffer + at, static_cast<int>(end - at)).get());
    at = end + 1;
  }
  return texts->getEnum();
}

}  // namespace

CVolumeManager::CVolumeManager() : functions_(VolumeCalls::current()) {}

String CVolumeManager::getVolumePathName(const String& path) const {
  if (!functions_.getVolumePathName) return String();
  internal::WideText wide(path);
  const DWORD size = std::max<DWORD>(2 * wide.length(), 260) + 2;
  std::vector<wchar_t> buffer(size + 1);
  if (!functions_.getVolumePathName(wide.get(), buffer.data(), size)) return String();
  return String::copyWide(buffer.data());
}

String CVolumeManager::getVolumeLabel(const String& path) const {
  std::vector<wchar_t> name(1001);
  if (!functions_.getVolumeInformation(internal::WideText(path).get(), name.data(), 1000, nullptr,
                                       nullptr, nullptr, nullptr, 0)) {
    throwLastWin32Error();
  }
  return String::copyWide(name.data());
}

String CVolumeManager::getVolumeNameForMountPoint(const String& mountPoint, DWORD* error) const {
  if (error) *error = 0;
  if (!functions_.getVolumeNameForVolumeMountPoint) return String();
  internal::WideText point(withTrailingBackslash(mountPoint));
  const DWORD size = point.length() + 101;
  std::vector<wchar_t> buffer(size + 2);
  const BOOL found = functions_.getVolumeNameForVolumeMountPoint(point.get(), buffer.data(), size);
  const DWORD code = GetLastError();
  if (error) *error = code;
  return found ? String::copyWide(buffer.data()) : String();
}

void CVolumeManager::getFreeSpace(const String& path, std::int64_t* available,
                                  std::int64_t* total) const {
  internal::WideText root(withTrailingBackslash(path));
  std::int64_t forCaller = 0;
  std::int64_t totalFree = 0;
  if (functions_.getDiskFreeSpaceEx) {
    ULARGE_INTEGER callerBytes, freeBytes;
    if (!functions_.getDiskFreeSpaceEx(root.get(), &callerBytes, nullptr, &freeBytes)) {
      throwLastWin32Error();
    }
    forCaller = static_cast<std::int64_t>(callerBytes.QuadPart);
    totalFree = static_cast<std::int64_t>(freeBytes.QuadPart);
  } else {
    DWORD sectorsPerCluster, bytesPerSector, freeClusters, totalClusters;
    if (!functions_.getDiskFreeSpace(root.get(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                                     &totalClusters)) {
      throwLastWin32Error();
    }
    totalFree = static_cast<std::int64_t>(sectorsPerCluster) * bytesPerSector * freeClusters;
    forCaller = totalFree;
  }
  if (available) *available = forCaller;
  if (total) *total = totalFree;
}

P<IEnum> CVolumeManager::enumVolumeNames() const {
  // Null tells the caller that volumes cannot be enumerated; a search that finds none gives an
  // empty enumeration instead.
  if (!functions_.findFirstVolume || !functions_.findNextVolume || !functions_.findVolumeClose) {
    return nullptr;
  }
  P<CArray> names = CArray::create();
  wchar_t buffer[261];
  HANDLE search = functions_.findFirstVolume(buffer, 260);
  if (search != INVALID_HANDLE_VALUE) {
    // findFirstVolume has already filled the buffer, so the first name is added before the next is
    // fetched into the same buffer.
    do {
      names->add(String::copyWide(buffer).get());
    } while (functions_.findNextVolume(search, buffer, 260));
    functions_.findVolumeClose(search);
  }
  return names->getEnum();
}

P<IEnum> CVolumeManager::enumDriveRoots() const {
  std::vector<wchar_t> buffer(2000);
  const DWORD length = functions_.getLogicalDriveStrings(2000, buffer.data());
  if (length == 0) throwLastWin32Error();
  return enumTextRun(buffer.data(), std::min<size_t>(length + 1, buffer.size()));
}

P<IEnum> CVolumeManager::getMountPaths(const String& guidPath) const {
  if (!functions_.getVolumePathNamesForVolumeName) return nullptr;
  internal::WideText guid(guidPath);
  DWORD needed = 0;
  if (functions_.getVolumePathNamesForVolumeName(guid.get(), nullptr, 0, &needed)) {
    return CArray::create()->getEnum();
  }
  const DWORD code = GetLastError();
  if (code != ERROR_MORE_DATA) throwWin32Error(code);
  std::vector<wchar_t> buffer(needed + 1001);
  if (!functions_.getVolumePathNamesForVolumeName(guid.get(), buffer.data(), needed + 1000,
                                                  &needed)) {
    throwLastWin32Error();
  }
  return enumTextRun(buffer.data(), buffer.size());
}

}  // namespace win32
}  // namespace quon
