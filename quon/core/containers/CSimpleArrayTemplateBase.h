#ifndef QUON_CORE_CONTAINERS_CSIMPLEARRAYTEMPLATEBASE_H
#define QUON_CORE_CONTAINERS_CSIMPLEARRAYTEMPLATEBASE_H

#include "quon/core/CObject.h"

namespace quon {

// The counters of every TSimpleArray, whatever its handle type: the block
// has capacity slots, of which 0..count-1 are the elements; an append or
// insert that needs more room grows the block by growthStep slots at a time
// (linear, never doubling), or to the need when that is more.
class CSimpleArrayTemplateBase : public CObject {
 public:
  // A |growthStep| of 0 or less means 10.
  explicit CSimpleArrayTemplateBase(int growthStep) noexcept
      : capacity_(0), count_(0), growthStep_(growthStep > 0 ? growthStep : 10) {}
  CSimpleArrayTemplateBase(const CSimpleArrayTemplateBase&) = delete;
  CSimpleArrayTemplateBase& operator=(const CSimpleArrayTemplateBase&) = delete;

  int getCount() const noexcept { return count_; }
  int getCapacity() const noexcept { return capacity_; }
  int getGrowthStep() const noexcept { return growthStep_; }

 protected:
  // The capacity to grow to for |need| slots: capacity + growthStep, or
  // |need| when that is larger. Only called when |need| exceeds the
  // capacity.
  int grownCapacity(int need) const noexcept {
    int grown = capacity_ + growthStep_;
    return need > grown ? need : grown;
  }

  int capacity_;
  int count_;

 private:
  int growthStep_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CSIMPLEARRAYTEMPLATEBASE_H
