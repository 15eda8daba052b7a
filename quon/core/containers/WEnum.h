#ifndef QUON_CORE_CONTAINERS_WENUM_H
#define QUON_CORE_CONTAINERS_WENUM_H

#include "quon/core/IBase.h"

namespace quon {

// Marks an enumeration whose elements all offer the interface I, for
// readers that take them by counted pointer of I. It has no data and no
// operation of its own: the deriving class takes it as a virtual base next
// to IEnum and supplies IBase through its CObject part.
//
//   class CTokenEnum : public CObject, public virtual IEnum,
//                      public virtual WEnum<IString> { ... };
template <class I>
class WEnum : public virtual IBase {
 public:
  using Element = I;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_WENUM_H
