#ifndef QUON_WIN32_TIME_IFILETIMES_H
#define QUON_WIN32_TIME_IFILETIMES_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// The three times of a file, read once, in milliseconds since 1900-01-01
// 00:00 UTC; 0 for times that could not be read.
class IFileTimes : public virtual IBase {
 public:
  virtual std::int64_t getCreationTime() = 0;
  virtual std::int64_t getLastAccessTime() = 0;
  virtual std::int64_t getLastWriteTime() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_TIME_IFILETIMES_H
