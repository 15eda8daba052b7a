#ifndef QUON_CORE_ERRORS_CMETHODNOTIMPLEMENTEDERROR_H
#define QUON_CORE_ERRORS_CMETHODNOTIMPLEMENTEDERROR_H

#include "quon/core/errors/CObjectError.h"

namespace quon {

// An operation that the object (or class) does not offer.
class CMethodNotImplementedError : public CObjectError {
 public:
  // |method| may be empty or null ("unspecified method"); |object| and
  // |type| may be null.
  CMethodNotImplementedError(const String& method, IBase* object, const std::type_info* type);

  P<CException> clone() const override;

  String getMethod() const { return method_; }

 private:
  String method_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CMETHODNOTIMPLEMENTEDERROR_H
