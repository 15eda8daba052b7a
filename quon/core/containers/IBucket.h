#ifndef QUON_CORE_CONTAINERS_IBUCKET_H
#define QUON_CORE_CONTAINERS_IBUCKET_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"

namespace quon {

class IConstEnum;
class IEnum;

// An unordered view of a collection of counted object references (null
// allowed), compared by identity. Buckets take no lock: one thread at a
// time uses one.
class IBucket : public virtual IBase {
 public:
  // Appends |element| (a reference taken).
  virtual void add(IBase* element) = 0;
  // Appends what |elements| yields. With a known count the elements are
  // read first: an enumeration that ends early raises CEndOfEnumError and
  // leaves the bucket as it was.
  virtual void addAll(IEnum* elements) = 0;
  // Removes the first slot holding |element|; true when there was one.
  virtual bool remove(IBase* element) = 0;
  // remove of every element |elements| still yields.
  virtual void removeAll(IEnum* elements) = 0;
  // Releases every element; the capacity stays.
  virtual void clear() = 0;
  virtual int getCount() const = 0;
  virtual bool contains(IBase* element) const = 0;
  // A new forward enumeration over the live elements.
  virtual P<IEnum> getEnum() = 0;
  virtual P<IConstEnum> getConstEnum() = 0;
  virtual bool isEmpty() const = 0;
  // The same as clear.
  virtual void makeEmpty() = 0;
  // Frees the slots above the count.
  virtual void trimToSize() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_IBUCKET_H
