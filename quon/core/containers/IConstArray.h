#ifndef QUON_CORE_CONTAINERS_ICONSTARRAY_H
#define QUON_CORE_CONTAINERS_ICONSTARRAY_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IConstBucket.h"
#include "quon/core/containers/SortOrder.h"

namespace quon {

class IArray;
class IConstEnum;

// IArray over elements held for reading only; each operation behaves as its
// IArray namesake (indexes unchecked in the shipped programs likewise). It
// takes elements from either kind of array and has no appendArray,
// removeArray or reverse enumerations.
class IConstArray : public virtual IConstBucket {
 public:
  using CompareFunction = int (*)(const PC<IBase>* first, const PC<IBase>* second, void* userData);

  virtual void insert(int index, const IBase* element) = 0;
  virtual void insertEnum(int index, IConstEnum* elements) = 0;
  virtual void insertArray(int index, const IArray* other) = 0;
  virtual void insertArray(int index, const IConstArray* other) = 0;
  virtual void insertBefore(const IBase* existing, const IBase* element) = 0;
  virtual void insertEnumBefore(const IBase* existing, IConstEnum* elements) = 0;
  virtual void insertArrayBefore(const IBase* existing, const IArray* other) = 0;
  virtual void insertArrayBefore(const IBase* existing, const IConstArray* other) = 0;
  virtual void removeAt(int index) = 0;
  virtual void insertOrMove(int index, const IBase* element) = 0;
  virtual void move(int toIndex, int fromIndex) = 0;
  virtual int indexOf(const IBase* element) const = 0;
  virtual int indexOfFrom(int start, const IBase* element) const = 0;
  virtual void setCount(int count) = 0;
  int getCount() const override = 0;
  virtual const IBase* get(int index) const = 0;
  virtual void set(int index, const IBase* element) = 0;
  virtual const IBase* getConst(int index) const = 0;
  virtual void sort(CompareFunction compare, void* userData) = 0;
  virtual void sort(SortOrder order) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_ICONSTARRAY_H
