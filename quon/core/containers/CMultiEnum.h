#ifndef QUON_CORE_CONTAINERS_CMULTIENUM_H
#define QUON_CORE_CONTAINERS_CMULTIENUM_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/containers/TMultiEnumChain.h"

namespace quon {

// Several enumerations read one after the other as one. Sub-enumerations
// are added before the first enumeration call; afterwards addEnum raises
// CInvalidObjectStateError with the keyed text "quon.CMultiEnum.addLocked".
// reset does not reset the sub-enumerations.
//
//   P<CMultiEnum> both = CMultiEnum::create();
//   both->addEnum(first->getEnum().get());
//   both->addEnum(second->getEnum().get());
class CMultiEnum : public CObject, public virtual IEnum {
 public:
  // A new empty one with count 1, adopted by the pointer.
  static P<CMultiEnum> create();

  // Appends |sub| (not null) to the chain.
  void addEnum(IEnum* sub);

  bool hasMore() override { return chain_.hasMore(); }
  // The sum of the sub-enumerations' counts; -1 when any is unknown.
  int getCount() override { return chain_.getCount(); }
  P<IBase> next() override { return chain_.next(this).next(); }
  PC<IBase> nextConst() override { return next(); }
  void reset() override { chain_.reset(); }

 private:
  internal::TMultiEnumChain<IEnum> chain_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CMULTIENUM_H
