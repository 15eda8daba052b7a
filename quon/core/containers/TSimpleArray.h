#ifndef QUON_CORE_CONTAINERS_TSIMPLEARRAY_H
#define QUON_CORE_CONTAINERS_TSIMPLEARRAY_H

#include <memory>
#include <utility>

#include "quon/core/Check.h"
#include "quon/core/containers/CSimpleArrayTemplateBase.h"

namespace quon {

// A growable block of handles T (P<X>, PC<X> or PFrail<X>) kept inside the
// object that uses it. Slots from the count to the capacity never hold a
// reference. Elements compare by identity of the pointer the handle holds.
//
// Indexes are not checked in the shipped programs (QUON_DCHECK in builds
// with the tests): callers read, replace, remove and move at 0..count-1 and
// insert at 0..count. The array takes no lock.
//
// Slots are moved, not copied, wherever a handle changes place: a move keeps
// the references as they are without touching any count.
//
//   TSimpleArray<P<IBase>> items(10);
//   items.add(object);           // count 1, capacity 10
//   items.insert(0, other);      // [other, object]
template <class T>
class TSimpleArray : public CSimpleArrayTemplateBase {
 public:
  // What a handle holds, and what searches compare.
  using Pointer = decltype(std::declval<const T&>().get());

  explicit TSimpleArray(int growthStep = 10) noexcept
      : CSimpleArrayTemplateBase(growthStep), items_(nullptr) {}
  ~TSimpleArray() override { delete[] items_; }

  // The slots, 0..count-1 being the elements; null while there is no block.
  T* data() noexcept { return items_; }
  const T* data() const noexcept { return items_; }

  T& operator[](int index) noexcept {
    QUON_DCHECK(index >= 0 && index < count_);
    return items_[index];
  }
  const T& operator[](int index) const noexcept {
    QUON_DCHECK(index >= 0 && index < count_);
    return items_[index];
  }

  // Appends |element|.
  void add(T element) {
    if (count_ + 1 > capacity_) setCapacity(grownCapacity(count_ + 1));
    items_[count_++] = std::move(element);
  }

  // Reallocates to exactly |capacity| slots, keeping the first
  // min(count, capacity) elements and releasing the others. A failed
  // allocation leaves the array as it was.
  void setCapacity(int capacity) {
    QUON_DCHECK(capacity >= 0);
    if (capacity == capacity_) return;
    int kept = count_ < capacity ? count_ : capacity;
    T* block = capacity > 0 ? new T[capacity] : nullptr;
    for (int i = 0; i < kept; ++i) block[i] = std::move(items_[i]);
    T* old = items_;
    items_ = block;
    capacity_ = capacity;
    count_ = kept;
    delete[] old;
  }

  // Room for |n| elements at |index|: the elements from |index| on move up
  // by n, the n slots at |index| are empty, and the count grows by n.
  void openGap(int index, int n) {
    QUON_DCHECK(index >= 0 && index <= count_ && n >= 0);
    if (count_ + n > capacity_) setCapacity(grownCapacity(count_ + n));
    for (int i = count_ - 1; i >= index; --i) items_[i + n] = std::move(items_[i]);
    count_ += n;
  }

  // Moves |n| slots from |fromIndex| to |toIndex|, front to back when moving
  // down and back to front when moving up, so overlapping ranges are safe;
  // the source slots outside the target range end empty. Grows the block
  // when toIndex + n exceeds the capacity; the count does not change.
  void moveRange(int toIndex, int fromIndex, int n) {
    QUON_DCHECK(toIndex >= 0 && fromIndex >= 0 && n >= 0);
    if (n <= 0 || toIndex == fromIndex) return;
    if (toIndex + n > capacity_) setCapacity(grownCapacity(toIndex + n));
    if (toIndex < fromIndex) {
      for (int i = 0; i < n; ++i) items_[toIndex + i] = std::move(items_[fromIndex + i]);
    } else {
      for (int i = n - 1; i >= 0; --i) items_[toIndex + i] = std::move(items_[fromIndex + i]);
    }
  }

  // Growing exposes empty elements; shrinking releases the dropped ones.
  void setCount(int count) {
    QUON_DCHECK(count >= 0);
    if (count > capacity_) setCapacity(grownCapacity(count));
    int old = count_;
    count_ = count;
    for (int i = count; i < old; ++i) items_[i] = T();
  }

  // Empties up to |n| slots from the count upward, never past the block.
  void resetEntries(int n) noexcept {
    int end = count_ + n < capacity_ ? count_ + n : capacity_;
    for (int i = count_; i < end; ++i) items_[i] = T();
  }

  // The count falls to 0; the block stays.
  void clear() noexcept { setCount(0); }

  // The first index holding |element| at or after |start|, or -1.
  int indexOf(Pointer element, int start = 0) const noexcept {
    QUON_DCHECK(start >= 0);
    for (int i = start; i < count_; ++i) {
      if (items_[i].get() == element) return i;
    }
    return -1;
  }

  // Inserts |element| before |index|; -1 or the count append.
  void insert(int index, T element) {
    if (index < 0) index = count_;
    openGap(index, 1);
    items_[index] = std::move(element);
  }

  // Inserts at the first slot holding |existing|, or at the end.
  void insertBefore(Pointer existing, T element) { insert(indexOf(existing), std::move(element)); }

  // Removes the element at |index|; later ones move down.
  void removeAt(int index) noexcept {
    QUON_DCHECK(index >= 0 && index < count_);
    for (int i = index + 1; i < count_; ++i) items_[i - 1] = std::move(items_[i]);
    items_[--count_] = T();
  }

  // Removes the first slot holding |element|; true when there was one.
  bool remove(Pointer element) noexcept {
    int index = indexOf(element);
    if (index < 0) return false;
    removeAt(index);
    return true;
  }

  // Takes the element out of |fromIndex| and inserts it before the one that
  // stood at |toIndex| (the end when toIndex is the count).
  void moveElement(int toIndex, int fromIndex) {
    QUON_DCHECK(fromIndex >= 0 && fromIndex < count_ && toIndex >= 0 && toIndex <= count_);
    if (toIndex == fromIndex || toIndex == fromIndex + 1) return;
    T moving = std::move(items_[fromIndex]);
    if (toIndex < fromIndex) {
      for (int i = fromIndex; i > toIndex; --i) items_[i] = std::move(items_[i - 1]);
      items_[toIndex] = std::move(moving);
    } else {
      for (int i = fromIndex; i < toIndex - 1; ++i) items_[i] = std::move(items_[i + 1]);
      items_[toIndex - 1] = std::move(moving);
    }
  }

  // moveElement of |element| to |index| when the array holds it, else
  // insert.
  void insertOrMove(int index, T element) {
    int found = indexOf(element.get());
    if (found < 0) {
      insert(index, std::move(element));
    } else {
      moveElement(index < 0 ? count_ : index, found);
    }
  }

  // Frees the slots above the count.
  void trimToSize() {
    if (count_ < capacity_) setCapacity(count_);
  }

 private:
  T* items_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_TSIMPLEARRAY_H
