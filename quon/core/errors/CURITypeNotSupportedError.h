#ifndef QUON_CORE_ERRORS_CURITYPENOTSUPPORTEDERROR_H
#define QUON_CORE_ERRORS_CURITYPENOTSUPPORTEDERROR_H

#include "quon/core/errors/CURIError.h"

namespace quon {

// A URI of a kind that the operation does not handle. Keyed texts:
//   "quon.CURITypeNotSupportedError.Desc":
//     "This type of URI ('%URI%') is not supported."
//   "quon.CURITypeNotSupportedError.GeneralDesc" (no URI):
//     "This type URI is not supported."
// Here "%URI%" is the URI's own text, scheme included, not a path.
class CURITypeNotSupportedError : public CURIError {
 public:
  // |uri| may be null.
  explicit CURITypeNotSupportedError(const IURI* uri);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CURITYPENOTSUPPORTEDERROR_H
