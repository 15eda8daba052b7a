#ifndef QUON_CORE_CONTAINERS_CCONSTMULTIENUM_H
#define QUON_CORE_CONTAINERS_CCONSTMULTIENUM_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IConstEnum.h"
#include "quon/core/containers/TMultiEnumChain.h"

namespace quon {

// CMultiEnum over reading enumerations; its locked addEnum has the keyed
// text "quon.CConstMultiEnum.addLocked".
class CConstMultiEnum : public CObject, public virtual IConstEnum {
 public:
  // A new empty one with count 1, adopted by the pointer.
  static P<CConstMultiEnum> create();

  // Appends |sub| (not null) to the chain.
  void addEnum(IConstEnum* sub);

  bool hasMore() override { return chain_.hasMore(); }
  int getCount() override { return chain_.getCount(); }
  PC<IBase> nextConst() override { return chain_.next(this).nextConst(); }
  void reset() override { chain_.reset(); }

 private:
  internal::TMultiEnumChain<IConstEnum> chain_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CCONSTMULTIENUM_H
