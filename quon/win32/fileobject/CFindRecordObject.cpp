#include "quon/win32/fileobject/CFindRecordObject.h"

#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/ItemChanges.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/time/FileTime.h"

namespace quon {
namespace win32 {

CFindRecordObject::CFindRecordObject() { ZeroMemory(&record_, sizeof(record_)); }

String CFindRecordObject::getName() { return String::copyWide(record_.cFileName); }

std::int64_t CFindRecordObject::getSize() {
  // The high half is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
  // undefined. High 1 and low 5 give 4294967301.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(record_.nFileSizeHigh) << 32) |
                                   record_.nFileSizeLow);
}

std::int64_t CFindRecordObject::getLastAccessTime() {
  return fileTimeToMicros(fileTimeValue(record_.ftLastAccessTime));
}

std::int64_t CFindRecordObject::getLastWriteTime() {
  return fileTimeToMicros(fileTimeValue(record_.ftLastWriteTime));
}

std::int64_t CFindRecordObject::getCreationTime() {
  return fileTimeToMicros(fileTimeValue(record_.ftCreationTime));
}

void CFindRecordObject::setCreationTime(std::int64_t time) {
  setCreationTimeOfURI(getURI().get(), time);
  const std::int64_t value = microsToFileTime(time);
  record_.ftCreationTime.dwLowDateTime = static_cast<DWORD>(value);
  record_.ftCreationTime.dwHighDateTime =
      static_cast<DWORD>(static_cast<std::uint64_t>(value) >> 32);
}

int CFindRecordObject::getAttributes() {
  // A hidden and read-only item gives 1 | 2 = 3; other Windows attributes are not reported.
  return ((record_.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) ? 1 : 0) |
         ((record_.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 2 : 0);
}

void CFindRecordObject::setAttributes(int attributes) {
  record_.dwFileAttributes = static_cast<DWORD>(setFileAttributesOfURI(getURI().get(), attributes));
}

P<IURI> CFindRecordObject::getIconURI(bool open) {
  P<IURI>& slot = icons_[open ? 1 : 0];
  slot = getFileIconURI(getURI().get(), open);
  return slot;
}

}  // namespace win32
}  // namespace quon
