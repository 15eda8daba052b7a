#ifndef QUON_CORE_CONTAINERS_ARRAYOPERATIONS_H
#define QUON_CORE_CONTAINERS_ARRAYOPERATIONS_H

#include <utility>
#include <vector>

#include "quon/core/Cast.h"
#include "quon/core/IComparable.h"
#include "quon/core/P.h"
#include "quon/core/containers/IConstEnum.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/containers/SortOrder.h"
#include "quon/core/containers/TCleaningSimpleArray.h"
#include "quon/core/containers/TSimpleArray.h"
#include "quon/core/errors/CEndOfEnumError.h"

// The operations that CArray and CConstArray share; they differ only in the
// handle type T (P<IBase> or PC<IBase>).
namespace quon {
namespace internal {

inline P<IBase> takeNext(IEnum& elements) { return elements.next(); }
inline PC<IBase> takeNext(IConstEnum& elements) { return elements.nextConst(); }

// Every element |elements| yields, read before anything changes: with a
// known count exactly that many (CEndOfEnumError when it ends early), else
// while it has more. Reading first leaves the array as it was on an error
// and takes an enumeration over the array's own store as it stood.
template <class T, class Enum>
std::vector<T> readAll(Enum& elements) {
  std::vector<T> result;
  int count = elements.getCount();
  if (count < 0) {
    while (elements.hasMore()) result.push_back(takeNext(elements));
  } else {
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) result.push_back(takeNext(elements));
  }
  return result;
}

// The elements of an array (IArray or IConstArray, possibly the array being
// changed), copied before anything changes.
template <class T, class Source>
std::vector<T> readArray(const Source& source) {
  int count = source.getCount();
  std::vector<T> result;
  result.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) result.push_back(T(source.get(i)));
  return result;
}

// Inserts |elements| from |index| (-1: the end).
template <class T>
void insertAll(TSimpleArray<T>& items, int index, std::vector<T>&& elements) {
  if (index < 0) index = items.getCount();
  QUON_DCHECK(index <= items.getCount());
  int n = static_cast<int>(elements.size());
  items.openGap(index, n);
  for (int i = 0; i < n; ++i) items[index + i] = std::move(elements[static_cast<std::size_t>(i)]);
}

template <class T, class Enum>
void removeAll(TSimpleArray<T>& items, Enum& elements) {
  while (elements.hasMore()) items.remove(takeNext(elements).get());
}

// Each element of |others| removed, from the last down to the first.
template <class T>
void removeEach(TSimpleArray<T>& items, const std::vector<T>& others) {
  for (auto it = others.rbegin(); it != others.rend(); ++it) items.remove(it->get());
}

// The heap sort of every array over the positions 0..count-1: ascending by
// |compare|(i, j), which ranks the elements at i and j, with |swap|(i, j)
// exchanging them; not stable. Ties in choosing a child go to the left one,
// and the heap is built only from count 4 up, parents count/2 - 1 down to
// 1, the root being sifted by the first extraction. Elements are swapped,
// never copied, so an error of |compare| leaves every element present once.
template <class Compare, class Swap>
void heapSortPositions(int count, Compare compare, Swap swap) {
  if (count < 2) return;
  auto siftDown = [&](int i, int last) {
    for (;;) {
      int child = 2 * i + 1;
      if (child > last) return;
      if (child < last && compare(child + 1, child) > 0) ++child;
      if (compare(i, child) >= 0) return;
      swap(i, child);
      i = child;
    }
  };
  int last = count - 1;
  if (count >= 4) {
    for (int parent = count / 2 - 1; parent >= 1; --parent) siftDown(parent, last);
  }
  while (last > 0) {
    siftDown(0, last);
    swap(0, last);
    --last;
  }
}

// The heap sort of an array by |compare| (a callable taking two slot
// pointers).
template <class T, class Compare>
void heapSort(TSimpleArray<T>& items, Compare compare) {
  T* slot = items.data();
  heapSortPositions(
      items.getCount(), [&](int i, int j) { return compare(&slot[i], &slot[j]); },
      [&](int i, int j) { std::swap(slot[i], slot[j]); });
}

// The library's order: nulls first (ascending) or last (descending), other
// elements by the first one's IComparable, which must be there; the second
// is handed over as it is. Each element's IComparable travels with it,
// cast when the element is a first operand for the first time: the same
// comparisons in the same order as a cast in every one, so a failing cast
// raises at the same comparison.
template <class T>
void sortByOrder(TSimpleArray<T>& items, SortOrder order) {
  const bool ascending = order == SortOrder::kAscending;
  const int count = items.getCount();
  if (count < 2) return;
  T* slot = items.data();
  std::vector<IComparable*> comparable(static_cast<std::size_t>(count), nullptr);
  auto elementAt = [slot](int i) {
    return const_cast<IBase*>(static_cast<const IBase*>(slot[i].get()));
  };
  heapSortPositions(
      count,
      [&](int i, int j) {
        IBase* a = elementAt(i);
        IBase* b = elementAt(j);
        if (!a || !b) {
          if (a == b) return 0;
          return (!a) == ascending ? -1 : 1;
        }
        IComparable*& first = comparable[static_cast<std::size_t>(i)];
        if (!first) first = mustCast<IComparable>(a);
        int result = first->compareTo(b);
        if (ascending) return result;
        return result > 0 ? -1 : (result < 0 ? 1 : 0);  // negated without overflow
      },
      [&](int i, int j) {
        std::swap(slot[i], slot[j]);
        std::swap(comparable[static_cast<std::size_t>(i)], comparable[static_cast<std::size_t>(j)]);
      });
}

// The cursor of an array enumerator over the live store: it reads the
// current count on every call, so it sees every change of the array.
template <class T>
class TArrayCursor {
 public:
  enum class Direction { kForward, kBackward };

  TArrayCursor(P<TCleaningSimpleArray<T>> store, Direction direction)
      : store_(std::move(store)), backward_(direction == Direction::kBackward), cursor_(0) {
    reset();
  }

  bool hasMore() const noexcept { return cursor_ >= 0 && cursor_ < store_->items.getCount(); }
  int getCount() const noexcept { return store_->items.getCount(); }
  void reset() noexcept { cursor_ = backward_ ? store_->items.getCount() - 1 : 0; }

  // The element at the cursor, which then moves on. Past either end, also
  // after the array shrank below a backward cursor, CEndOfEnumError names
  // |enumeration| and the cursor stays.
  T next(IBase* enumeration) {
    if (!hasMore()) throw CEndOfEnumError(enumeration, nullptr);
    T element = store_->items[cursor_];
    cursor_ += backward_ ? -1 : 1;
    return element;
  }

 private:
  P<TCleaningSimpleArray<T>> store_;
  bool backward_;
  int cursor_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_ARRAYOPERATIONS_H
