/*
 * Reads a file's three times once, in the constructor; the getters only hand back what was stored.
 * The URI becomes a Windows path, the file is opened just long enough to be asked, and each time
 * is converted to milliseconds.
 */
#include "quon/win32/time/CFileTimes.h"

#include <windows.h>

#include "quon/core/errors/CException.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/TryUriToWin32Path.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/time/FileTime.h"

namespace quon {
namespace win32 {

CFileTimes::CFileTimes(const IURI* uri) : creation_(0), lastAccess_(0), lastWrite_(0) {
  // Mend: no Windows path, nothing to read; the conversion's error (a path
  // too long) would leave a maker that raises nothing.
  const String path = internal::tryUriToWin32Path(*getPathes(), uri);
  // The members are already 0 here, so leaving early gives the three zeros.
  if (path->isNull()) return;
  // A directory, or a file that is open elsewhere for writing, cannot be opened with these flags
  // and keeps the zeros.
  const internal::ScopedHandle file(CreateFileW(internal::WideText(path).get(), GENERIC_READ,
                                                FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                                nullptr));
  FILETIME creation = {}, lastAccess = {}, lastWrite = {};
  if (file.isValid() && GetFileTime(file.get(), &creation, &lastAccess, &lastWrite)) {
    creation_ = fileTimeToMillis(fileTimeValue(creation));
    lastAccess_ = fileTimeToMillis(fileTimeValue(lastAccess));
    lastWrite_ = fileTimeToMillis(fileTimeValue(lastWrite));
  }
}

std::int64_t CFileTimes::getCreationTime() { return creation_; }
std::int64_t CFileTimes::getLastAccessTime() { return lastAccess_; }
std::int64_t CFileTimes::getLastWriteTime() { return lastWrite_; }

}  // namespace win32
}  // namespace quon
