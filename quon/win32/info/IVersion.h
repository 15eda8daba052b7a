#ifndef QUON_WIN32_INFO_IVERSION_H
#define QUON_WIN32_INFO_IVERSION_H

#include "quon/core/IBase.h"

namespace quon {

// A version of four numbers and a kind. Build is the fourth number and
// release the third, as version resources order them (2.1.0.45: build 45,
// release 0).
class IVersion : public virtual IBase {
 public:
  virtual int getMajor() = 0;
  virtual int getMinor() = 0;
  virtual int getBuild() = 0;
  virtual int getRelease() = 0;
  // Always 0 for a file version.
  virtual int getPatch() = 0;
  // 5 for a file version.
  virtual int getKind() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IVERSION_H
