#ifndef QUON_CORE_ERRORS_CNOSUCHOBJECTERROR_H
#define QUON_CORE_ERRORS_CNOSUCHOBJECTERROR_H

#include "quon/core/errors/CError.h"

namespace quon {

// A lookup that found nothing. A null description becomes the keyed text
// "quon.CNoSuchObjectError.desc": "No such object."
class CNoSuchObjectError : public CError {
 public:
  explicit CNoSuchObjectError(const String& description);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CNOSUCHOBJECTERROR_H
