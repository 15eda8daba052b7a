#ifndef QUON_WIN32_INFO_ICOPYPROGRESSLISTENER_H
#define QUON_WIN32_INFO_ICOPYPROGRESSLISTENER_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// Told how far a file copy has come.
class ICopyProgressListener : public virtual IBase {
 public:
  // |copied| of |total| bytes (-1 when unknown) are written.
  virtual void onCopyProgress(std::int64_t copied, std::int64_t total) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_INFO_ICOPYPROGRESSLISTENER_H
