#ifndef QUON_CORE_ERRORS_CFILENOTFOUNDERROR_H
#define QUON_CORE_ERRORS_CFILENOTFOUNDERROR_H

#include "quon/core/errors/CFileError.h"

namespace quon {

// A file that was not found. Keyed texts:
//   "quon.CFileNotFoundError.GeneralDesc": "The file was not found."
//   "quon.CFileNotFoundError.Desc": "The file '%FILE%' was not found."
// where "%FILE%" is the Windows path of the URI.
class CFileNotFoundError : public CFileError {
 public:
  CFileNotFoundError();
  // |uri| must not be null.
  explicit CFileNotFoundError(const IURI* uri);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CFILENOTFOUNDERROR_H
