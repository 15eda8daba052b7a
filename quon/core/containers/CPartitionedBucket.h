#ifndef QUON_CORE_CONTAINERS_CPARTITIONEDBUCKET_H
#define QUON_CORE_CONTAINERS_CPARTITIONEDBUCKET_H

#include <functional>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IArray.h"
#include "quon/core/containers/IPartitionedBucket.h"
#include "quon/core/values/CValueList.h"

namespace quon {

// The library's partitioned bucket: each partition a CArray, kept in a
// value list that ignores the case of partition names. A partition exists
// from its first add until clear drops it.
class CPartitionedBucket : public CObject, public virtual IPartitionedBucket {
 public:
  CPartitionedBucket();
  // A new bucket without partitions, adopted by the pointer.
  static P<CPartitionedBucket> create();

  void add(const String& partition, IBase* element) override;
  void addAll(const String& partition, IEnum* elements) override;
  bool remove(const String& partition, IBase* element) override;
  void removeAll(const String& partition, IEnum* elements) override;
  void clear(const String& partition) override;
  int getCount(const String& partition) const override;
  bool contains(const String& partition, IBase* element) const override;
  P<IEnum> getEnum(const String& partition) override;
  P<IConstEnum> getConstEnum(const String& partition) override;
  bool isEmpty(const String& partition) const override;
  void makeEmpty(const String& partition) override;
  void trimToSize(const String& partition) override;

 private:
  // The partition's array, or null when there is none.
  IArray* find(const String& partition) const;
  // The partition's array, made when missing.
  IArray* findOrCreate(const String& partition);
  // Calls |visit| with each partition in name order until it returns false;
  // false when it stopped early.
  bool everyPartition(const std::function<bool(IArray&)>& visit) const;

  CValueList partitions_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CPARTITIONEDBUCKET_H
