#ifndef QUON_CORE_ERRORS_CURIFORMATERROR_H
#define QUON_CORE_ERRORS_CURIFORMATERROR_H

#include "quon/core/errors/CURIError.h"

namespace quon {

// A URI whose text has an invalid form. Keyed texts:
//   "quon.CURIFormatError.Desc": "The URI ('%URI%') has an invalid format."
//   "quon.CURIFormatError.GeneralDesc" (no URI): "The URI has an invalid format."
// Here "%URI%" is the URI's own text, not a path.
class CURIFormatError : public CURIError {
 public:
  // |uri| may be null.
  explicit CURIFormatError(const IURI* uri);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CURIFORMATERROR_H
