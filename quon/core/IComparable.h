#ifndef QUON_CORE_ICOMPARABLE_H
#define QUON_CORE_ICOMPARABLE_H

#include "quon/core/IBase.h"

namespace quon {

// An object with a three-way order against other objects.
class IComparable : public virtual IBase {
 public:
  // Negative when this object orders before |other|, 0 when equal, positive
  // after. |other| must not be null.
  virtual int compareTo(IBase* other) const = 0;
};

}  // namespace quon

#endif  // QUON_CORE_ICOMPARABLE_H
