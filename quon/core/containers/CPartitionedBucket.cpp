#include "quon/core/containers/CPartitionedBucket.h"

#include <vector>

#include "quon/core/Check.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/containers/CConstMultiEnum.h"
#include "quon/core/containers/CEmptyEnum.h"
#include "quon/core/containers/CMultiEnum.h"

namespace quon {

CPartitionedBucket::CPartitionedBucket() : partitions_(KeyCase::kIgnored) {}

P<CPartitionedBucket> CPartitionedBucket::create() {
  return P<CPartitionedBucket>::adopt(new CPartitionedBucket);
}

IArray* CPartitionedBucket::find(const String& partition) const {
  return dynamic_cast<IArray*>(partitions_.get(partition).get());  // the list keeps it
}

IArray* CPartitionedBucket::findOrCreate(const String& partition) {
  // A null name would store a partition that the walks over every partition
  // then visit under the null name again.
  QUON_DCHECK(!partition->isNull());
  if (IArray* found = find(partition)) return found;
  P<CArray> created = CArray::create();
  // The list's own reference keeps the array alive once created goes out of scope, so the bare
  // pointer returned stays usable until the partition is dropped.
  partitions_.set(partition, created.get());
  return created.get();
}

bool CPartitionedBucket::everyPartition(const std::function<bool(IArray&)>& visit) const {
  P<IConstEnum> names = partitions_.getNames();
  while (names->hasMore()) {
    // A name that yields no array is passed over without ending the walk.
    if (IArray* array = find(String(nextAsString(*names)))) {
      if (!visit(*array)) return false;
    }
  }
  return true;
}

void CPartitionedBucket::add(const String& partition, IBase* element) {
  findOrCreate(partition)->add(element);
}

void CPartitionedBucket::addAll(const String& partition, IEnum* elements) {
  // The partition is made before elements is read, so an empty enumeration still leaves a new,
  // empty partition.
  findOrCreate(partition)->addAll(elements);
}

bool CPartitionedBucket::remove(const String& partition, IBase* element) {
  if (!partition->isNull()) {
    IArray* array = find(partition);
    return array && array->remove(element);
  }
  bool removed = false;
  everyPartition([&](IArray& array) {
    // The call stands first because || would otherwise skip the removal in later partitions once
    // one had succeeded.
    removed = array.remove(element) || removed;
    return true;
  });
  return removed;
}

void CPartitionedBucket::removeAll(const String& partition, IEnum* elements) {
  if (!partition->isNull()) {
    if (IArray* array = find(partition)) array->removeAll(elements);
    return;
  }
  // Mend: read once; handed to every partition, as in the plain steps, the
  // enumeration would be read to its end by the first, and the others would
  // keep the elements.
  std::vector<P<IBase>> gone;
  while (elements->hasMore()) gone.push_back(elements->next());
  everyPartition([&](IArray& array) {
    // Each remove takes one slot, so an element yielded twice costs a partition up to two of its
    // slots.
    for (const P<IBase>& element : gone) array.remove(element.get());
    return true;
  });
}

void CPartitionedBucket::clear(const String& partition) {
  if (partition->isNull()) {
    partitions_.clear();
  } else {
    // Drops the array itself, not just its elements; a later add under this name starts a fresh
    // one.
    partitions_.remove(partition);
  }
}

int CPartitionedBucket::getCount(const String& partition) const {
  if (!partition->isNull()) {
    IArray* array = find(partition);
    return array ? array->getCount() : 0;
  }
  int count = 0;
  everyPartition([&](IArray& array) {
    // Partitions of 2 and 3 elements give 5; with no partitions the sum stays 0.
    count += array.getCount();
    return true;
  });
  return count;
}

bool CPartitionedBucket::contains(const String& partition, IBase* element) const {
  if (!partition->isNull()) {
    IArray* array = find(partition);
    return array && array->contains(element);
  }
  // The callback turns false at the first partition holding the element, which ends the walk
  // early; the negation makes that true.
  return !everyPartition([&](IArray& array) { return !array.contains(element); });
}

P<IEnum> CPartitionedBucket::getEnum(const String& partition) {
  if (!partition->isNull()) {
    IArray* array = find(partition);
    return array ? array->getEnum() : P<IEnum>(CEmptyEnum::create());
  }
  P<CMultiEnum> all = CMultiEnum::create();
  everyPartition([&](IArray& array) {
    // The chain takes its own reference, so the temporary may go. Partitions created after this
    // walk are not part of the enumeration.
    all->addEnum(array.getEnum().get());
    return true;
  });
  return all;
}

P<IConstEnum> CPartitionedBucket::getConstEnum(const String& partition) {
  if (!partition->isNull()) {
    IArray* array = find(partition);
    return array ? array->getConstEnum() : P<IConstEnum>(CEmptyEnum::create());
  }
  P<CConstMultiEnum> all = CConstMultiEnum::create();
  everyPartition([&](IArray& array) {
    all->addEnum(array.getConstEnum().get());
    return true;
  });
  return all;
}

bool CPartitionedBucket::isEmpty(const String& partition) const {
  if (!partition->isNull()) {
    IArray* array = find(partition);
    return !array || array->isEmpty();
  }
  // Stops at the first partition with an element; a bucket without partitions is empty.
  return everyPartition([](IArray& array) { return array.isEmpty(); });
}

void CPartitionedBucket::makeEmpty(const String& partition) { clear(partition); }

void CPartitionedBucket::trimToSize(const String& partition) {
  if (!partition->isNull()) {
    if (IArray* array = find(partition)) array->trimToSize();
    return;
  }
  everyPartition([](IArray& array) {
    array.trimToSize();
    return true;
  });
}

}  // namespace quon
