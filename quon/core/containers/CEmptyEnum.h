#ifndef QUON_CORE_CONTAINERS_CEMPTYENUM_H
#define QUON_CORE_CONTAINERS_CEMPTYENUM_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"

namespace quon {

// An enumeration that is always at its end: handed out where a list has
// nothing to offer. Its count is 0 and next raises CEndOfEnumError.
class CEmptyEnum : public CObject, public virtual IEnum {
 public:
  // A new one with count 1, adopted by the pointer.
  static P<CEmptyEnum> create();

  bool hasMore() override { return false; }
  int getCount() override { return 0; }
  P<IBase> next() override;
  PC<IBase> nextConst() override;
  void reset() override {}
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CEMPTYENUM_H
