#ifndef QUON_CORE_ERRORS_CFILEERROR_H
#define QUON_CORE_ERRORS_CFILEERROR_H

#include "quon/core/errors/CURIError.h"

namespace quon {

// A file operation failed. Texts as in CURIError.
class CFileError : public CURIError {
 public:
  CFileError(const String& description, const IURI* uri, Text text = Text::kFillURI);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CFILEERROR_H
