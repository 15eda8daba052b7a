#ifndef QUON_CORE_ERRORS_CSTREAMCLOSEDERROR_H
#define QUON_CORE_ERRORS_CSTREAMCLOSEDERROR_H

#include "quon/core/errors/CStreamError.h"

namespace quon {

// Use of a closed stream: "The stream has been closed.", no URI.
class CStreamClosedError : public CStreamError {
 public:
  CStreamClosedError();

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CSTREAMCLOSEDERROR_H
