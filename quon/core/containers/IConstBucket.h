#ifndef QUON_CORE_CONTAINERS_ICONSTBUCKET_H
#define QUON_CORE_CONTAINERS_ICONSTBUCKET_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"

namespace quon {

class IConstEnum;

// IBucket over elements held for reading only; it has no changing
// enumeration. Each operation behaves as its IBucket namesake.
class IConstBucket : public virtual IBase {
 public:
  virtual void add(const IBase* element) = 0;
  virtual void addAll(IConstEnum* elements) = 0;
  virtual bool remove(const IBase* element) = 0;
  virtual void removeAll(IConstEnum* elements) = 0;
  virtual void clear() = 0;
  virtual int getCount() const = 0;
  virtual bool contains(const IBase* element) const = 0;
  virtual P<IConstEnum> getConstEnum() = 0;
  virtual bool isEmpty() const = 0;
  virtual void makeEmpty() = 0;
  virtual void trimToSize() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_ICONSTBUCKET_H
