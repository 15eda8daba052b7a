#ifndef QUON_CORE_ERRORS_CURIERROR_H
#define QUON_CORE_ERRORS_CURIERROR_H

#include "quon/core/P.h"
#include "quon/core/errors/CError.h"
#include "quon/text/uri/IURI.h"

namespace quon {

// An error concerning a URI, of which it keeps its own clone (null when
// there is none). Named "Error".
class CURIError : public CError {
 public:
  // A null |description| becomes "Unspecified error"; in any other every
  // "%URI%" becomes the Windows path of |uri| (its text for a URI that is no
  // local file), or "<uri unknown>" without a URI. |uri| may be null.
  CURIError(const String& description, const IURI* uri);

  P<CException> clone() const override;
  // The kept clone of the URI, or null.
  virtual P<IURI> getURI() const;

 private:
  P<IURI> uri_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CURIERROR_H
