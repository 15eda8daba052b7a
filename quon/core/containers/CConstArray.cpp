#include "quon/core/containers/CConstArray.h"

#include "quon/core/containers/IArray.h"

namespace quon {

using internal::insertAll;
using internal::readAll;
using internal::readArray;

CConstArray::CConstArray() : store_(Store::create(10)) {}

P<CConstArray> CConstArray::create() { return P<CConstArray>::adopt(new CConstArray); }

void CConstArray::add(const IBase* element) { items().add(PC<IBase>(element)); }

// A negative index means the end, so this shares the read-first path of insertEnum.
void CConstArray::addAll(IConstEnum* elements) { insertEnum(-1, elements); }

bool CConstArray::remove(const IBase* element) { return items().remove(element); }

void CConstArray::removeAll(IConstEnum* elements) { internal::removeAll(items(), *elements); }

void CConstArray::clear() { items().clear(); }

int CConstArray::getCount() const { return items().getCount(); }

bool CConstArray::contains(const IBase* element) const { return items().indexOf(element) >= 0; }

// The enumerator takes its own pointer to the store, not to this array, and can therefore outlive
// the array.
P<IConstEnum> CConstArray::getConstEnum() { return P<IConstEnum>::adopt(new CConstEnum(store_)); }

bool CConstArray::isEmpty() const { return items().getCount() == 0; }

void CConstArray::makeEmpty() { clear(); }

void CConstArray::trimToSize() { items().trimToSize(); }

void CConstArray::insert(int index, const IBase* element) {
  items().insert(index, PC<IBase>(element));
}

void CConstArray::insertEnum(int index, IConstEnum* elements) {
  insertAll(items(), index, readAll<PC<IBase>>(*elements));
}

void CConstArray::insertArray(int index, const IArray* other) {
  // Elements that the source hands out as mutable are wrapped in PC handles here, so both arrays
  // then share the same objects.
  insertAll(items(), index, readArray<PC<IBase>>(*other));
}

void CConstArray::insertArray(int index, const IConstArray* other) {
  // other may be this array: its elements are copied out before the gap shifts them.
  insertAll(items(), index, readArray<PC<IBase>>(*other));
}

void CConstArray::insertBefore(const IBase* existing, const IBase* element) {
  items().insertBefore(existing, PC<IBase>(element));
}

void CConstArray::insertEnumBefore(const IBase* existing, IConstEnum* elements) {
  // An absent existing gives a negative index, which insertAll treats as the end; nothing is
  // raised.
  insertEnum(items().indexOf(existing), elements);
}

void CConstArray::insertArrayBefore(const IBase* existing, const IArray* other) {
  insertArray(items().indexOf(existing), other);
}

void CConstArray::insertArrayBefore(const IBase* existing, const IConstArray* other) {
  insertArray(items().indexOf(existing), other);
}

void CConstArray::removeAt(int index) { items().removeAt(index); }

void CConstArray::insertOrMove(int index, const IBase* element) {
  items().insertOrMove(index, PC<IBase>(element));
}

void CConstArray::move(int toIndex, int fromIndex) { items().moveElement(toIndex, fromIndex); }

int CConstArray::indexOf(const IBase* element) const { return items().indexOf(element); }

int CConstArray::indexOfFrom(int start, const IBase* element) const {
  return items().indexOf(element, start);
}

void CConstArray::setCount(int count) { items().setCount(count); }

// This is a borrowed pointer: removing or replacing the element may release the last count on it.
const IBase* CConstArray::get(int index) const { return items()[index].get(); }

void CConstArray::set(int index, const IBase* element) { items()[index] = element; }

const IBase* CConstArray::getConst(int index) const { return get(index); }

void CConstArray::sort(CompareFunction compare, void* userData) {
  internal::heapSort(items(), [compare, userData](const PC<IBase>* first, const PC<IBase>* second) {
    return compare(first, second, userData);
  });
}

// Nulls change ends with the order: [b, null, a] becomes [null, a, b] ascending and [b, a, null]
// descending, if b compares greater than a.
void CConstArray::sort(SortOrder order) { internal::sortByOrder(items(), order); }

}  // namespace quon
