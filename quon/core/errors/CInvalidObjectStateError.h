#ifndef QUON_CORE_ERRORS_CINVALIDOBJECTSTATEERROR_H
#define QUON_CORE_ERRORS_CINVALIDOBJECTSTATEERROR_H

#include "quon/core/errors/CObjectError.h"

namespace quon {

// An operation that the object's state does not allow: "The object is in an
// invalid state (<object description>): <reason>."
class CInvalidObjectStateError : public CObjectError {
 public:
  // |object| and |type| may be null.
  CInvalidObjectStateError(const String& reason, IBase* object, const std::type_info* type);

  P<CException> clone() const override;

  String getReason() const { return reason_; }

 private:
  String reason_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CINVALIDOBJECTSTATEERROR_H
