#include "quon/core/containers/CArray.h"

#include "quon/core/Check.h"

namespace quon {

using Direction = internal::TArrayCursor<P<IBase>>::Direction;
using internal::insertAll;
using internal::readAll;
using internal::readArray;

P<IArray> createArray() { return CArray::create(); }

CArray::CArray() : store_(Store::create(10)) {}

P<CArray> CArray::create() { return P<CArray>::adopt(new CArray); }

void CArray::add(IBase* element) { items().add(P<IBase>(element)); }

// The index -1 is turned into the count by insertAll, after the elements have been read.
void CArray::addAll(IEnum* elements) { insertEnum(-1, elements); }

bool CArray::remove(IBase* element) { return items().remove(element); }

// Elements are taken and removed one at a time, so an error from the enumeration leaves the
// earlier removals done.
void CArray::removeAll(IEnum* elements) { internal::removeAll(items(), *elements); }

void CArray::clear() { items().clear(); }

int CArray::getCount() const { return items().getCount(); }

bool CArray::contains(IBase* element) const { return items().indexOf(element) >= 0; }

P<IEnum> CArray::getEnum() { return P<IEnum>::adopt(new CEnum(store_, Direction::kForward)); }

P<IConstEnum> CArray::getConstEnum() {
  return P<IConstEnum>::adopt(new CConstEnum(store_, Direction::kForward));
}

bool CArray::isEmpty() const { return items().getCount() == 0; }

void CArray::makeEmpty() { clear(); }

void CArray::trimToSize() { items().trimToSize(); }

void CArray::appendArray(const IArray* other) { insertArray(-1, other); }

void CArray::insert(int index, IBase* element) { items().insert(index, P<IBase>(element)); }

void CArray::insertEnum(int index, IEnum* elements) {
  // An enumerator with a known count has to stand at its start: if it covers 3 elements and one
  // was already taken, readAll still asks for 3 and gets CEndOfEnumError.
  insertAll(items(), index, readAll<P<IBase>>(*elements));
}

void CArray::insertArray(int index, const IArray* other) {
  // The copy lets an array be inserted into itself: [a, b] at index 1 becomes [a, a, b, b].
  insertAll(items(), index, readArray<P<IBase>>(*other));
}

void CArray::insertBefore(IBase* existing, IBase* element) {
  items().insertBefore(existing, P<IBase>(element));
}

void CArray::insertEnumBefore(IBase* existing, IEnum* elements) {
  // When existing is not in the array, indexOf gives a negative index and the elements go to the
  // end.
  insertEnum(items().indexOf(existing), elements);
}

void CArray::insertArrayBefore(IBase* existing, const IArray* other) {
  insertArray(items().indexOf(existing), other);
}

void CArray::removeAt(int index) { items().removeAt(index); }

void CArray::removeArray(const IArray* other) {
  // Reading other first allows it to be this array. An element listed twice there gets two remove
  // calls.
  internal::removeEach(items(), readArray<P<IBase>>(*other));
}

void CArray::insertOrMove(int index, IBase* element) {
  items().insertOrMove(index, P<IBase>(element));
}

void CArray::move(int toIndex, int fromIndex) { items().moveElement(toIndex, fromIndex); }

int CArray::indexOf(IBase* element) const { return items().indexOf(element); }

int CArray::indexOfFrom(int start, IBase* element) const { return items().indexOf(element, start); }

void CArray::setCount(int count) { items().setCount(count); }

// The pointer carries no count of its own; a caller that keeps it past a change of the array needs
// its own P.
IBase* CArray::get(int index) const { return items()[index].get(); }

void CArray::set(int index, IBase* element) { items()[index] = element; }

P<IEnum> CArray::getReverseEnum() {
  // With 3 elements the cursor runs from 2 down to -1. On an empty array it starts at -1, so
  // hasMore is false at once, and elements appended later are seen only after reset.
  return P<IEnum>::adopt(new CEnum(store_, Direction::kBackward));
}

P<IConstEnum> CArray::getReverseConstEnum() {
  return P<IConstEnum>::adopt(new CConstEnum(store_, Direction::kBackward));
}

const IBase* CArray::getConst(int index) const { return get(index); }

void CArray::sort(CompareFunction compare, void* userData) {
  // compare receives pointers to the slots, not to the objects. It must not add or remove
  // elements, because the sort keeps the slot pointer and count it took at the start.
  internal::heapSort(items(), [compare, userData](const P<IBase>* first, const P<IBase>* second) {
    return compare(first, second, userData);
  });
}

// With two or more elements, each non-null one needs IComparable; shorter arrays return before
// anything is compared.
void CArray::sort(SortOrder order) { internal::sortByOrder(items(), order); }

}  // namespace quon
