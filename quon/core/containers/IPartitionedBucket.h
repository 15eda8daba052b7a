#ifndef QUON_CORE_CONTAINERS_IPARTITIONEDBUCKET_H
#define QUON_CORE_CONTAINERS_IPARTITIONEDBUCKET_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IConstEnum;
class IEnum;

// A bucket split into named partitions, each an array. Every operation is
// the IBucket one of the partition |partition|; a partition name that no
// partition has reads as an empty partition. The null string (not the empty
// one) means every partition, walked in the order of the partition names.
// Names ignore letter case and keep the spelling of their first add.
class IPartitionedBucket : public virtual IBase {
 public:
  // The partition is created when missing. |partition| must not be null.
  virtual void add(const String& partition, IBase* element) = 0;
  virtual void addAll(const String& partition, IEnum* elements) = 0;
  // Every partition: true when any removed it.
  virtual bool remove(const String& partition, IBase* element) = 0;
  // Every partition: each loses every element |elements| yields.
  virtual void removeAll(const String& partition, IEnum* elements) = 0;
  // Drops the partition (every partition for the null name).
  virtual void clear(const String& partition) = 0;
  // Every partition: the sum.
  virtual int getCount(const String& partition) const = 0;
  virtual bool contains(const String& partition, IBase* element) const = 0;
  // Every partition: one enumeration over each partition in turn; a
  // missing partition gives an empty enumeration.
  virtual P<IEnum> getEnum(const String& partition) = 0;
  virtual P<IConstEnum> getConstEnum(const String& partition) = 0;
  virtual bool isEmpty(const String& partition) const = 0;
  // The same as clear.
  virtual void makeEmpty(const String& partition) = 0;
  virtual void trimToSize(const String& partition) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_IPARTITIONEDBUCKET_H
