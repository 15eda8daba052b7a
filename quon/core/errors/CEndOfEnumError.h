#ifndef QUON_CORE_ERRORS_CENDOFENUMERROR_H
#define QUON_CORE_ERRORS_CENDOFENUMERROR_H

#include "quon/core/errors/CInvalidObjectStateError.h"

namespace quon {

// An enumeration asked past its end. The reason is the keyed text
// "quon.CEndOfEnumError.desc": "end of enumeration already reached".
class CEndOfEnumError : public CInvalidObjectStateError {
 public:
  // |object| (the enumeration) and |type| may be null.
  CEndOfEnumError(IBase* object, const std::type_info* type);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CENDOFENUMERROR_H
