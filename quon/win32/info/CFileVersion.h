#ifndef QUON_WIN32_INFO_CFILEVERSION_H
#define QUON_WIN32_INFO_CFILEVERSION_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/info/IVersion.h"

namespace quon {
namespace win32 {

// The fixed version of a version resource. Its text is "major.minor.third.
// fourth", for example "2.1.0.45" (build 45, release 0).
class CFileVersion : public CObject, public virtual IVersion {
 public:
  explicit CFileVersion(const VS_FIXEDFILEINFO* info);

  int getMajor() override { return major_; }
  int getMinor() override { return minor_; }
  int getBuild() override { return fourth_; }
  int getRelease() override { return third_; }
  int getPatch() override { return 0; }
  int getKind() override { return kind_; }
  String toString() const override;

 private:
  int major_;
  int minor_;
  int third_;
  int fourth_;
  int kind_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CFILEVERSION_H
