#ifndef QUON_CORE_ERRORS_CSTREAMERROR_H
#define QUON_CORE_ERRORS_CSTREAMERROR_H

#include "quon/core/errors/CURIError.h"

namespace quon {

// A stream failed. Texts as in CURIError.
class CStreamError : public CURIError {
 public:
  CStreamError(const String& description, const IURI* uri, Text text = Text::kFillURI);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CSTREAMERROR_H
