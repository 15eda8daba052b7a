#ifndef QUON_CORE_ERRORS_CPARSEERROR_H
#define QUON_CORE_ERRORS_CPARSEERROR_H

#include "quon/core/errors/CError.h"

namespace quon {

// A text that does not parse. Named "Parse error"; a null description
// becomes "Unspecified error".
class CParseError : public CError {
 public:
  explicit CParseError(const String& description);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CPARSEERROR_H
