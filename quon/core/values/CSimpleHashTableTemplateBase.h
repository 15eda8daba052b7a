#ifndef QUON_CORE_VALUES_CSIMPLEHASHTABLETEMPLATEBASE_H
#define QUON_CORE_VALUES_CSIMPLEHASHTABLETEMPLATEBASE_H

#include <cstdint>

#include "quon/core/CObject.h"

namespace quon {

// The counters and growth rule of every TSimpleHashTable: a new or cleared
// table has no buckets; the first entry makes 10, and a table grows by the
// factor 2.0 when an entry would bring the count to the load factor 0.8 of
// its buckets (10 buckets grow at the 8th entry, 20 at the 16th).
class CSimpleHashTableTemplateBase : public CObject {
 public:
  static constexpr double kLoadFactor = 0.8;
  static constexpr double kGrowthFactor = 2.0;

  CSimpleHashTableTemplateBase() noexcept : bucketCount_(0), count_(0), changes_(0) {}
  CSimpleHashTableTemplateBase(const CSimpleHashTableTemplateBase&) = delete;
  CSimpleHashTableTemplateBase& operator=(const CSimpleHashTableTemplateBase&) = delete;

  int getCount() const noexcept { return count_; }
  int getBucketCount() const noexcept { return bucketCount_; }
  // Counts every entry added or removed, every rehash and clear, but not a
  // value replaced: a walk over the table is valid while it stays the same.
  std::uint32_t getChanges() const noexcept { return changes_; }

 protected:
  // Whether one more entry needs a rehash first.
  bool needsRehash() const noexcept {
    // Rounded to a double through memory: x87 arithmetic would keep
    // 10 * 0.8 a little above 8 and grow one entry late.
    volatile double limit = bucketCount_ * kLoadFactor;
    return limit <= count_ + 1.0;
  }

  // The bucket count after a rehash: 10, 20, 40 and so on.
  int grownBucketCount() const noexcept {
    if (bucketCount_ == 0) return 10;
    int grown = static_cast<int>(bucketCount_ * kGrowthFactor);
    return grown > bucketCount_ ? grown : bucketCount_ + 1;
  }

  int bucketCount_;
  int count_;
  std::uint32_t changes_;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CSIMPLEHASHTABLETEMPLATEBASE_H
