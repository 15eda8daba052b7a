#ifndef QUON_CORE_ERRORS_CCASTERROR_H
#define QUON_CORE_ERRORS_CCASTERROR_H

#include "quon/core/errors/CObjectError.h"

namespace quon {

// A cast that had to succeed did not. Named "Cast error".
class CCastError : public CObjectError {
 public:
  // |object| must not be null; |targetType| is the type it was cast to.
  CCastError(IBase* object, const std::type_info& targetType);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CCASTERROR_H
