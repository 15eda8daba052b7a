#ifndef QUON_CORE_STREAM_ISTREAMMARKER_H
#define QUON_CORE_STREAM_ISTREAMMARKER_H

#include "quon/core/IBase.h"

namespace quon {

// The common type of stream markers. A marker remembers a position of the
// stream that made it; each stream class reads it through its own nested
// IMarker, so a marker of another class is refused with CCastError.
class IStreamMarker : public virtual IBase {
 public:
  // Part of the family's shape only: every marker of the library does
  // nothing here.
  virtual void reserved() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISTREAMMARKER_H
