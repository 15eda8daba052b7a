#ifndef QUON_CORE_ERRORS_CERROR_H
#define QUON_CORE_ERRORS_CERROR_H

#include "quon/core/errors/CException.h"

namespace quon {

// A failure of the library. A null name becomes "Error", a null description
// "Unspecified error"; empty ones stay empty.
class CError : public CException {
 public:
  CError(const String& description, const String& name);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CERROR_H
