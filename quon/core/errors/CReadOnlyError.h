#ifndef QUON_CORE_ERRORS_CREADONLYERROR_H
#define QUON_CORE_ERRORS_CREADONLYERROR_H

#include "quon/core/errors/CError.h"

namespace quon {

// A change of an object that cannot change. Keyed text
// "quon.readOnlyErrorObjectDesc":
// "The object (%DESC%) is read-only and cannot be changed.", "%DESC%" being
// |objectDescription|.
class CReadOnlyError : public CError {
 public:
  explicit CReadOnlyError(const String& objectDescription);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CREADONLYERROR_H
