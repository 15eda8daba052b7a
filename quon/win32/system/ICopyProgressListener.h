#ifndef QUON_WIN32_SYSTEM_ICOPYPROGRESSLISTENER_H
#define QUON_WIN32_SYSTEM_ICOPYPROGRESSLISTENER_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/text/String.h"

namespace quon {

// Told how far a copy into a folder has come (ISystem::copyFileUnique).
class ICopyProgressListener : public virtual IBase {
 public:
  // After each block read from the source: the source's file name, the
  // source stream's position and size. False stops the copy.
  virtual bool onCopyProgress(const String& name, std::int64_t position, std::int64_t size) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_ICOPYPROGRESSLISTENER_H
