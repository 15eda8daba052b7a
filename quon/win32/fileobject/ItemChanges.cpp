/*
 * Writes hidden, read-only and creation-time changes to disk for the item a URI names. Both
 * functions turn the URI into a path, make their Win32 calls and raise directly after a failing
 * one, before another call can replace the last error code.
 */
#include "quon/win32/fileobject/ItemChanges.h"

#include <windows.h>

#include "quon/core/Check.h"
#include "quon/text/String.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/time/FileTime.h"

namespace quon {
namespace win32 {

int setFileAttributesOfURI(const IURI* uri, int attributes) {
  QUON_DCHECK(uri);
  const internal::WideText path(uriToWin32Path(uri, UriPathFallback::kEmptyString));
  DWORD windows = GetFileAttributesW(path.get());
  if (windows == INVALID_FILE_ATTRIBUTES) throwLastWin32Error();
  // Only two bits can change: with attributes 1, a word of 0x21 (archive, read-only) becomes 0x22
  // (archive, hidden).
  windows = (attributes & 1) ? windows | FILE_ATTRIBUTE_HIDDEN : windows & ~FILE_ATTRIBUTE_HIDDEN;
  windows =
      (attributes & 2) ? windows | FILE_ATTRIBUTE_READONLY : windows & ~FILE_ATTRIBUTE_READONLY;
  if (!SetFileAttributesW(path.get(), windows)) throwLastWin32Error();
  return static_cast<int>(windows);
}

void setCreationTimeOfURI(const IURI* uri, std::int64_t time) {
  QUON_DCHECK(uri);
  const internal::WideText path(uriToWin32Path(uri, UriPathFallback::kEmptyString));
  // Mend: FILE_FLAG_BACKUP_SEMANTICS; without it, as in the plain steps, no
  // folder opens, and a folder's creation time could not change.
  internal::ScopedHandle item(CreateFileW(
      path.get(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!item.isValid()) throwLastWin32Error();
  const std::int64_t value = microsToFileTime(time);
  FILETIME creation;
  // FILETIME holds the 64-bit value in two halves: 0x01D0000012345678 gives low 0x12345678 and
  // high 0x01D00000.
  creation.dwLowDateTime = static_cast<DWORD>(value);
  creation.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(value) >> 32);
  // The null pointers tell SetFileTime to leave last access and last write alone.
  if (!SetFileTime(item.get(), &creation, nullptr, nullptr)) throwLastWin32Error();
}

}  // namespace win32
}  // namespace quon
