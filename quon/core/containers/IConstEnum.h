#ifndef QUON_CORE_CONTAINERS_ICONSTENUM_H
#define QUON_CORE_CONTAINERS_ICONSTENUM_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"

namespace quon {

// An enumeration of object references handed out for reading. Reaching past
// the end raises CEndOfEnumError and leaves the enumeration where it is.
//
// IEnum, which derives from this interface, hands its elements out for
// change as well; since one virtual function cannot have two return types,
// the reading slot is called nextConst and the changing one IEnum::next.
class IConstEnum : public virtual IBase {
 public:
  // Whether another element can be read.
  virtual bool hasMore() = 0;
  // The number of elements of the whole enumeration (not of those still to
  // come); -1 when unknown.
  virtual int getCount() = 0;
  // The next element (may be null); CEndOfEnumError at the end.
  virtual PC<IBase> nextConst() = 0;
  // Back to the first element.
  virtual void reset() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_ICONSTENUM_H
