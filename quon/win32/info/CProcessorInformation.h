#ifndef QUON_WIN32_INFO_CPROCESSORINFORMATION_H
#define QUON_WIN32_INFO_CPROCESSORINFORMATION_H

#include "quon/core/CObject.h"
#include "quon/win32/info/IProcessorInformation.h"

namespace quon {
namespace win32 {

// The processor's CPUID facts (through CpuIdCalls::current()) and the processor
// count of GetSystemInfo. A leaf is read only when the highest leaf of its
// range reaches it; the brand only when the extended range goes past
// 0x80000003, so a processor with part of the brand leaves reports none.
class CProcessorInformation : public CObject, public virtual IProcessorInformation {
 public:
  CProcessorInformation();

  String getVendor() override { return vendor_; }
  String getBrand() override { return brand_; }
  int getStepping() override { return stepping_; }
  int getModel() override { return model_; }
  int getFamily() override { return family_; }
  int getProcessorType() override { return processorType_; }
  int getExtendedModel() override { return extendedModel_; }
  int getExtendedFamily() override { return extendedFamily_; }
  int getBrandIndex() override { return brandIndex_; }
  int getL2CacheLineSize() override { return l2LineSize_; }
  int getL2CacheAssociativity() override { return l2Associativity_; }
  int getL2CacheSizeKB() override { return l2SizeKB_; }
  int getProcessorCount() override { return processorCount_; }
  int getCoresPerPackage() override { return coresPerPackage_; }

 private:
  String vendor_;
  String brand_;
  int stepping_ = 0;
  int model_ = 0;
  int family_ = 0;
  int processorType_ = 0;
  int extendedModel_ = 0;
  int extendedFamily_ = 0;
  int brandIndex_ = 0;
  int l2LineSize_ = 0;
  int l2Associativity_ = 0;
  int l2SizeKB_ = 0;
  int processorCount_ = 0;
  int coresPerPackage_ = 0;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CPROCESSORINFORMATION_H
