#ifndef QUON_CORE_ERRORS_CFILEACCESSDENIEDERROR_H
#define QUON_CORE_ERRORS_CFILEACCESSDENIEDERROR_H

#include "quon/core/errors/CFileError.h"

namespace quon {

// Access to a file was denied. Keyed text "quon.CFileAccessDeniedError.Desc":
// "The access of the file '%FILE%' was denied.", "%FILE%" being the Windows
// path of the URI.
class CFileAccessDeniedError : public CFileError {
 public:
  // |uri| must not be null.
  explicit CFileAccessDeniedError(const IURI* uri);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CFILEACCESSDENIEDERROR_H
