#ifndef QUON_CORE_ERRORS_CINVALIDARGERROR_H
#define QUON_CORE_ERRORS_CINVALIDARGERROR_H

#include "quon/core/errors/CObjectError.h"

namespace quon {

// A wrong argument: "An invalid argument was passed to method '<method>' of
// '<object description>': <argument>", where an empty method reads
// "unspecified method" and an empty argument "unspecified argument".
class CInvalidArgError : public CObjectError {
 public:
  // The argument text comes first. Any of them may be null.
  CInvalidArgError(const String& argument, const String& method, IBase* object,
                   const std::type_info* type);

  P<CException> clone() const override;

  String getMethod() const { return method_; }
  String getArgument() const { return argument_; }

 private:
  String method_;
  String argument_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CINVALIDARGERROR_H
