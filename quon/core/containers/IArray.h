#ifndef QUON_CORE_CONTAINERS_IARRAY_H
#define QUON_CORE_CONTAINERS_IARRAY_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IBucket.h"
#include "quon/core/containers/SortOrder.h"

namespace quon {

class IConstEnum;
class IEnum;

// An ordered array of counted object references (null allowed), compared by
// identity.
//
// Indexes are not checked in the shipped programs: read, replace, remove and
// move at 0..count-1, insert at 0..count or -1 (the end). Builds with the
// tests check them. Inserts from an array or enumeration take the source's
// elements as they were before the call, also when the source is this
// array or reads its store.
class IArray : public virtual IBucket {
 public:
  // Orders the elements at |first| and |second| (slots of the array): above
  // 0 when the first belongs after the second, 0 when they rank equal.
  using CompareFunction = int (*)(const P<IBase>* first, const P<IBase>* second, void* userData);

  // Appends every element of |other| (which may be this array).
  virtual void appendArray(const IArray* other) = 0;
  // Inserts |element| before position |index|.
  virtual void insert(int index, IBase* element) = 0;
  // Inserts what |elements| yields, in order, from |index|. With a known
  // count an enumeration that ends early raises CEndOfEnumError and leaves
  // the array as it was.
  virtual void insertEnum(int index, IEnum* elements) = 0;
  virtual void insertArray(int index, const IArray* other) = 0;
  // Inserts at the first position holding |existing|, or at the end.
  virtual void insertBefore(IBase* existing, IBase* element) = 0;
  virtual void insertEnumBefore(IBase* existing, IEnum* elements) = 0;
  virtual void insertArrayBefore(IBase* existing, const IArray* other) = 0;
  // Later elements move down one place.
  virtual void removeAt(int index) = 0;
  // remove of each element of |other|, from its last index down to 0.
  virtual void removeArray(const IArray* other) = 0;
  // move of |element| to |index| when the array holds it, else insert.
  virtual void insertOrMove(int index, IBase* element) = 0;
  // Takes the element out of |fromIndex| and inserts it before the element
  // that stood at |toIndex| (the end when it is the count): [A,B,C,D] with
  // toIndex 3 and fromIndex 0 gives [B,C,A,D].
  virtual void move(int toIndex, int fromIndex) = 0;
  // The first index holding |element|, or -1.
  virtual int indexOf(IBase* element) const = 0;
  // The same from |start| (not negative); -1 also when start >= count.
  virtual int indexOfFrom(int start, IBase* element) const = 0;
  // Growing exposes null elements; shrinking releases the dropped ones.
  virtual void setCount(int count) = 0;
  int getCount() const override = 0;
  // The element without an added reference; valid while the array holds it.
  virtual IBase* get(int index) const = 0;
  // Replaces the element (reference taken, the old one released).
  virtual void set(int index, IBase* element) = 0;
  // New enumerations from the last element to the first.
  virtual P<IEnum> getReverseEnum() = 0;
  virtual P<IConstEnum> getReverseConstEnum() = 0;
  // The same as get.
  virtual const IBase* getConst(int index) const = 0;
  // Heap sort, ascending by |compare|; not stable. An error of |compare|
  // stops the sort with every element still present once.
  virtual void sort(CompareFunction compare, void* userData) = 0;
  // Heap sort by the elements' IComparable order; CCastError when a non-null
  // element that is no IComparable is the first operand of a comparison.
  virtual void sort(SortOrder order) = 0;
};

// A new empty CArray.
P<IArray> createArray();

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_IARRAY_H
