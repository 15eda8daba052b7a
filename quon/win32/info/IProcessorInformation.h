#ifndef QUON_WIN32_INFO_IPROCESSORINFORMATION_H
#define QUON_WIN32_INFO_IPROCESSORINFORMATION_H

#include "quon/core/IBase.h"
#include "quon/text/String.h"

namespace quon {

// What the processor reports about itself through CPUID, read when the
// object was made. Facts of leaves the processor does not offer are 0 or
// empty.
class IProcessorInformation : public virtual IBase {
 public:
  // Twelve characters such as "GenuineIntel".
  virtual String getVendor() = 0;
  // Empty when the processor has no brand leaves.
  virtual String getBrand() = 0;
  virtual int getStepping() = 0;
  virtual int getModel() = 0;
  virtual int getFamily() = 0;
  virtual int getProcessorType() = 0;
  virtual int getExtendedModel() = 0;
  virtual int getExtendedFamily() = 0;
  virtual int getBrandIndex() = 0;
  virtual int getL2CacheLineSize() = 0;
  virtual int getL2CacheAssociativity() = 0;
  virtual int getL2CacheSizeKB() = 0;
  // Logical processors of the machine (GetSystemInfo).
  virtual int getProcessorCount() = 0;
  // 0 when leaf 4 tells nothing.
  virtual int getCoresPerPackage() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IPROCESSORINFORMATION_H
