#ifndef QUON_CORE_ERRORS_CINVALIDVOLUMEIDERROR_H
#define QUON_CORE_ERRORS_CINVALIDVOLUMEIDERROR_H

#include "quon/core/errors/CError.h"

namespace quon {

// A volume id that names no volume. Named "Invalid Volume ID Error",
// described "Invalid volume id: " and the id.
class CInvalidVolumeIDError : public CError {
 public:
  explicit CInvalidVolumeIDError(const String& volumeId);

  P<CException> clone() const override;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CINVALIDVOLUMEIDERROR_H
