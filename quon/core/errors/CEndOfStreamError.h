#ifndef QUON_CORE_ERRORS_CENDOFSTREAMERROR_H
#define QUON_CORE_ERRORS_CENDOFSTREAMERROR_H

#include "quon/core/errors/CStreamError.h"

namespace quon {

// A read or skip that had to be complete ran out of data:
// "Unexpected end of data stream." or, with a URI,
// "Unexpected end of data stream (uri: '<the URI's text>')."
class CEndOfStreamError : public CStreamError {
 public:
  CEndOfStreamError();
  // A null |uri| is the same as none.
  explicit CEndOfStreamError(const IURI* uri);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CENDOFSTREAMERROR_H
