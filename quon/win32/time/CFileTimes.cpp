#include "quon/win32/time/CFileTimes.h"

#include <windows.h>

#include "quon/core/CException.h"
#include "quon/win32/ScopedHandle.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/time/FileTime.h"

namespace quon {
namespace win32 {

namespace {

std::int64_t millisOf(const FILETIME& time) {
  return fileTimeToMillis(static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime));
}

}  // namespace

CFileTimes::CFileTimes(const IURI* uri) : creation_(0), lastAccess_(0), lastWrite_(0) {
  String path;
  try {
    path = uriToWin32Path(uri, UriPathFallback::kEmptyString);
  } catch (const CException&) {
    return;  // no Windows path: nothing to read
  }
  String wide = String::toWCharString(path);
  ScopedHandle file(CreateFileW(static_cast<const wchar_t*>(wide->getData()), GENERIC_READ,
                                FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  FILETIME creation = {}, lastAccess = {}, lastWrite = {};
  if (file.isValid() && GetFileTime(file.get(), &creation, &lastAccess, &lastWrite)) {
    creation_ = millisOf(creation);
    lastAccess_ = millisOf(lastAccess);
    lastWrite_ = millisOf(lastWrite);
  }
}

std::int64_t CFileTimes::getCreationTime() { return creation_; }
std::int64_t CFileTimes::getLastAccessTime() { return lastAccess_; }
std::int64_t CFileTimes::getLastWriteTime() { return lastWrite_; }

}  // namespace win32
}  // namespace quon
