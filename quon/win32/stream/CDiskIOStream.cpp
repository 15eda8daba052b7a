#include "quon/win32/stream/CDiskIOStream.h"

#include <windows.h>

#include <algorithm>

#include "quon/core/Cast.h"
#include "quon/core/Check.h"
#include "quon/core/MutexLock.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CFileAccessDeniedError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/errors/CStreamError.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"

namespace quon {
namespace win32 {

namespace {

[[noreturn]] void throwInvalidArgument() {
  throw CInvalidArgError(String(), String(), nullptr, nullptr);
}

// Mend: a negative count, passed on as a DWORD as in the plain steps,
// would ask for nearly 4 GB.
void checkCount(int count) {
  if (count < 0) throwInvalidArgument();
}

// The switch has no default, so a value outside the enumeration falls through to the throw. From
// Windows 5.0 on, kReadWrite also lets others delete or rename the file while it is open.
DWORD shareFlags(ShareMode share) {
  switch (share) {
    case ShareMode::kNone:
      return 0;
    case ShareMode::kRead:
      return FILE_SHARE_READ;
    case ShareMode::kReadWrite:
      return FILE_SHARE_READ | FILE_SHARE_WRITE |
             (isWinVersionAtLeast(5, 0, kNever, kNever) ? FILE_SHARE_DELETE : 0);
  }
  throwInvalidArgument();
}

// CREATE_ALWAYS empties an existing file, while OPEN_ALWAYS keeps its contents and creates the
// file only when it is missing.
DWORD creationDisposition(CreationMode creation) {
  switch (creation) {
    case CreationMode::kOpenExisting:
      return OPEN_EXISTING;
    case CreationMode::kCreateOrEmpty:
      return CREATE_ALWAYS;
    case CreationMode::kOpenOrCreate:
      return OPEN_ALWAYS;
  }
  throwInvalidArgument();
}

// The open handle of the file of |uri|, or the error of the failure.
HANDLE openFile(const IURI* uri, ShareMode share, CreationMode creation, DiskAccess access,
                DeleteOnClose deleteOnClose) {
  QUON_DCHECK(uri);
  if ((uri->hasScheme() && !uri->isScheme(String(L"file"))) || !uri->hasPath())
    throw CFileNotFoundError(uri);
  const DWORD shareMode = shareFlags(share);
  const DWORD disposition = creationDisposition(creation);
  const int bits = static_cast<int>(access);
  const DWORD desired = ((bits & 1) ? GENERIC_READ : 0) | ((bits & 2) ? GENERIC_WRITE : 0);
  const DWORD flags = FILE_ATTRIBUTE_NORMAL |
                      (deleteOnClose == DeleteOnClose::kYes ? FILE_FLAG_DELETE_ON_CLOSE : 0);
  HANDLE handle =
      CreateFileW(internal::WideText(uriToWin32Path(uri, UriPathFallback::kUriText)).get(), desired,
                  shareMode, nullptr, disposition, flags, nullptr);
  if (handle != INVALID_HANDLE_VALUE) return handle;
  const DWORD code = GetLastError();
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) throw CFileNotFoundError(uri);
  if (code == ERROR_ACCESS_DENIED) throw CFileAccessDeniedError(uri);
  throwWin32Error(code);
}

}  // namespace

CDiskIOStream::CDiskIOStream(const IURI* uri, ShareMode share, CreationMode creation,
                             DiskAccess access, DeleteOnClose deleteOnClose)
    : uri_(uri->clone()), handle_(openFile(uri, share, creation, access, deleteOnClose)) {}

// The handle member closes the file if close was not called before.
CDiskIOStream::~CDiskIOStream() {}

void CDiskIOStream::checkOpen() const {
  if (!handle_.isValid()) throw CStreamClosedError();
}

std::int64_t CDiskIOStream::movePointer(std::int64_t offset, unsigned long method) {
  checkOpen();
  // The high word's address is passed even for small offsets: without it
  // the system keeps only the low 32 bits of the new position.
  LONG high = static_cast<LONG>(offset >> 32);
  SetLastError(0);
  DWORD low = SetFilePointer(handle_.get(), static_cast<LONG>(offset & 0xFFFFFFFF), &high, method);
  if (low == INVALID_SET_FILE_POINTER && GetLastError() != 0) throwLastWin32Error();
  return (static_cast<std::int64_t>(high) << 32) | low;
}

std::int64_t CDiskIOStream::getPosition() {
  MutexLock lock(mutex_);
  return movePointer(0, FILE_CURRENT);
}

std::int64_t CDiskIOStream::getSize() {
  MutexLock lock(mutex_);
  checkOpen();
  DWORD high = 0;
  SetLastError(0);
  DWORD low = GetFileSize(handle_.get(), &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != 0) throwLastWin32Error();
  return (static_cast<std::int64_t>(high) << 32) | low;
}

bool CDiskIOStream::isClosed() { return !handle_.isValid(); }

void CDiskIOStream::close() {
  MutexLock lock(mutex_);
  handle_.reset(nullptr);
}

// Hands out the clone made at construction, which stays available after close.
P<IURI> CDiskIOStream::getURI() { return uri_; }

int CDiskIOStream::read(void* buffer, int count) {
  MutexLock lock(mutex_);
  checkOpen();
  checkCount(count);
  DWORD got = 0;
  if (!ReadFile(handle_.get(), buffer, static_cast<DWORD>(count), &got, nullptr))
    throwLastWin32Error();
  return static_cast<int>(got);
}

void CDiskIOStream::readExact(void* buffer, int count) {
  if (read(buffer, count) < count) throw CEndOfStreamError();
}

int CDiskIOStream::readBytes(void* buffer, int count) { return read(buffer, count); }

int CDiskIOStream::skip(int count) {
  MutexLock lock(mutex_);
  checkOpen();
  checkCount(count);
  // Mend: past the end the plain steps' size - position is negative, and
  // the skip would move backwards.
  const std::int64_t left = getSize() - getPosition();
  const int n = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, left)));
  seekRelative(n);
  return n;
}

void CDiskIOStream::skipExact(int count) {
  // seekRelative accepts negative offsets, so without this check a negative count would move
  // backwards.
  checkCount(count);
  seekRelative(count);
}

int CDiskIOStream::skipBytes(int count) { return skip(count); }

// The position may lie past the end after a seek, hence >= and not equality.
bool CDiskIOStream::isEnd() { return getPosition() >= getSize(); }

void CDiskIOStream::write(const void* data, int count) {
  MutexLock lock(mutex_);
  checkOpen();
  checkCount(count);
  // Mend: one WriteFile, as in the plain steps, may take fewer bytes than
  // asked, and with the count not returned the rest would be lost unseen.
  const char* next = static_cast<const char*>(data);
  DWORD left = static_cast<DWORD>(count);
  while (left > 0) {
    DWORD written = 0;
    if (!WriteFile(handle_.get(), next, left, &written, nullptr)) throwLastWin32Error();
    if (written == 0) throw CStreamError(String(L"The file took no more bytes."), uri_.get());
    next += written;
    left -= written;
  }
}

int CDiskIOStream::writeAll(const void* data, int count) {
  write(data, count);
  // write either takes all the bytes or throws, so count is the true total here.
  return count;
}

void CDiskIOStream::flush() {
  MutexLock lock(mutex_);
  checkOpen();
  if (!FlushFileBuffers(handle_.get())) throwLastWin32Error();
}

P<IStreamMarker> CDiskIOStream::createMarker() {
  // The marker stores just the number and no link to the stream, so later writes do not shift it.
  return P<IStreamMarker>::adopt(new CMarker(getPosition()));
}

void CDiskIOStream::resetToMarker(IStreamMarker* marker) {
  if (!marker) throwInvalidArgument();
  seekFromBegin(mustCast<IMarker>(marker)->getPosition());
}

void CDiskIOStream::seekFromBegin(std::int64_t offset) {
  MutexLock lock(mutex_);
  movePointer(offset, FILE_BEGIN);
}

// Offsets before the end are negative: -10 in a file of 100 bytes gives position 90.
void CDiskIOStream::seekFromEnd(std::int64_t offset) {
  MutexLock lock(mutex_);
  movePointer(offset, FILE_END);
}

void CDiskIOStream::seekRelative(std::int64_t offset) {
  MutexLock lock(mutex_);
  movePointer(offset, FILE_CURRENT);
}

}  // namespace win32
}  // namespace quon
