#ifndef QUON_CORE_CONTAINERS_IENUM_H
#define QUON_CORE_CONTAINERS_IENUM_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IConstEnum.h"
#include "quon/text/String.h"

namespace quon {

class IString;

// An enumeration whose elements may be changed by the reader. next and
// IConstEnum::nextConst read the same sequence with one cursor.
class IEnum : public virtual IConstEnum {
 public:
  // The next element (may be null); CEndOfEnumError at the end.
  virtual P<IBase> next() = 0;
};

// The next element of |elements| as a string; null when it is no string.
// CEndOfEnumError at the end.
P<IString> nextAsString(IConstEnum& elements);

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_IENUM_H
