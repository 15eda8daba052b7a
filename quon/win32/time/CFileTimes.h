#ifndef QUON_WIN32_TIME_CFILETIMES_H
#define QUON_WIN32_TIME_CFILETIMES_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/win32/time/IFileTimes.h"

namespace quon {

class IURI;

namespace win32 {

// The times of the file a URI names, read when the object is made and never
// refreshed. A file that cannot be opened or read, or a URI that names no
// Windows path, gives three times of 0; nothing raises.
class CFileTimes : public CObject, public virtual IFileTimes {
 public:
  explicit CFileTimes(const IURI* uri);

  std::int64_t getCreationTime() override;
  std::int64_t getLastAccessTime() override;
  std::int64_t getLastWriteTime() override;

 private:
  std::int64_t creation_;
  std::int64_t lastAccess_;
  std::int64_t lastWrite_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_TIME_CFILETIMES_H
