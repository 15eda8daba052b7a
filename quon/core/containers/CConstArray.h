/*
 * Keeps an ordered, growable list of objects that callers may read but not change, each held by a
 * counted handle. The elements live in a separate counted store, which the array creates and
 * shares with the enumerators it hands out. A change made through the array is thus visible to
 * running enumerators at once. Enumeration goes forward only, unlike in CArray.
 */
#ifndef QUON_CORE_CONTAINERS_CCONSTARRAY_H
#define QUON_CORE_CONTAINERS_CCONSTARRAY_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/ArrayOperations.h"
#include "quon/core/containers/IConstArray.h"
#include "quon/core/containers/IConstEnum.h"
#include "quon/core/containers/TCleaningSimpleArray.h"

namespace quon {

// CArray for elements held for reading only (IConstArray); the operations
// are CArray's over const handles.
class CConstArray : public CObject, public virtual IConstArray {
 public:
  using Store = TCleaningSimpleArray<PC<IBase>>;

  // The forward enumerator over the store.
  class CConstEnum : public CObject, public virtual IConstEnum {
   public:
    explicit CConstEnum(P<Store> store)
        : cursor_(std::move(store), internal::TArrayCursor<PC<IBase>>::Direction::kForward) {}
    bool hasMore() override { return cursor_.hasMore(); }
    // This is the array's current count, not the number of elements left after the cursor.
    int getCount() override { return cursor_.getCount(); }
    // Passing this lets CEndOfEnumError name the enumeration that ran out.
    PC<IBase> nextConst() override { return cursor_.next(this); }
    void reset() override { cursor_.reset(); }

   private:
    internal::TArrayCursor<PC<IBase>> cursor_;
  };

  CConstArray();
  // A new empty array with count 1, adopted by the pointer.
  static P<CConstArray> create();

  // IConstBucket
  void add(const IBase* element) override;
  void addAll(IConstEnum* elements) override;
  bool remove(const IBase* element) override;
  void removeAll(IConstEnum* elements) override;
  // Running enumerators then see a count of 0, so their hasMore turns false.
  void clear() override;
  int getCount() const override;
  bool contains(const IBase* element) const override;
  P<IConstEnum> getConstEnum() override;
  bool isEmpty() const override;
  void makeEmpty() override;
  void trimToSize() override;

  // IConstArray
  void insert(int index, const IBase* element) override;
  // A negative index appends; any other may be at most the current count, which insertAll checks
  // with QUON_DCHECK.
  void insertEnum(int index, IConstEnum* elements) override;
  void insertArray(int index, const IArray* other) override;
  void insertArray(int index, const IConstArray* other) override;
  void insertBefore(const IBase* existing, const IBase* element) override;
  // If existing is not found, the elements are appended.
  void insertEnumBefore(const IBase* existing, IConstEnum* elements) override;
  void insertArrayBefore(const IBase* existing, const IArray* other) override;
  void insertArrayBefore(const IBase* existing, const IConstArray* other) override;
  void removeAt(int index) override;
  void insertOrMove(int index, const IBase* element) override;
  void move(int toIndex, int fromIndex) override;
  int indexOf(const IBase* element) const override;
  int indexOfFrom(int start, const IBase* element) const override;
  void setCount(int count) override;
  // Returns the pointer without adding a count; hold it in a PC to keep the object beyond the
  // array's hold.
  const IBase* get(int index) const override;
  void set(int index, const IBase* element) override;
  const IBase* getConst(int index) const override;
  // compare returns a positive value when the first slot's element belongs after the second's.
  // Elements that compare equal may change their relative order.
  void sort(CompareFunction compare, void* userData) override;
  // The shared sort casts const away to call compareTo on the elements.
  void sort(SortOrder order) override;

 private:
  TSimpleArray<PC<IBase>>& items() { return store_->items; }
  const TSimpleArray<PC<IBase>>& items() const { return store_->items; }

  // Set in the constructor and not replaced afterwards; a different store would cut running
  // enumerators off from later changes.
  P<Store> store_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CCONSTARRAY_H
