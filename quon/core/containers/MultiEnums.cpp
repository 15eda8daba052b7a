/*
 * Implements an enumeration that is always at its end and two that join others, one for changeable
 * and one for read-only elements. Both joining kinds delegate to a chain, passing themselves as
 * the owner named in its errors.
 */
#include "quon/core/containers/CConstMultiEnum.h"
#include "quon/core/containers/CEmptyEnum.h"
#include "quon/core/containers/CMultiEnum.h"

namespace quon {

P<CEmptyEnum> CEmptyEnum::create() { return P<CEmptyEnum>::adopt(new CEmptyEnum); }

P<IBase> CEmptyEnum::next() { throw CEndOfEnumError(this, nullptr); }

PC<IBase> CEmptyEnum::nextConst() { throw CEndOfEnumError(this, nullptr); }

P<CMultiEnum> CMultiEnum::create() { return P<CMultiEnum>::adopt(new CMultiEnum); }

void CMultiEnum::addEnum(IEnum* sub) {
  // The sub-enumeration's count is read here, so elements it gains later do not alter the total.
  chain_.add(sub, this, L"quon.CMultiEnum.addLocked",
             L"No more sub enums can be added to a multi enum after one of its IEnum methods "
             L"has been called.");
}

P<CConstMultiEnum> CConstMultiEnum::create() {
  return P<CConstMultiEnum>::adopt(new CConstMultiEnum);
}

void CConstMultiEnum::addEnum(IConstEnum* sub) {
  chain_.add(sub, this, L"quon.CConstMultiEnum.addLocked",
             L"No more sub enums can be added to a multi enum after one of its IConstEnum "
             L"methods has been called.");
}

}  // namespace quon
