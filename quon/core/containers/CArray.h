#ifndef QUON_CORE_CONTAINERS_CARRAY_H
#define QUON_CORE_CONTAINERS_CARRAY_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/ArrayOperations.h"
#include "quon/core/containers/IArray.h"
#include "quon/core/containers/IConstEnum.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/containers/TCleaningSimpleArray.h"

namespace quon {

// The library's array object (IArray). Its elements live in a shared store
// that its enumerators read too, so an enumerator stays usable after the
// array goes and sees every later change. It grows by 10 slots at a time.
//
//   P<IArray> names = createArray();
//   names->add(text.get());
//   names->sort(SortOrder::kAscending);
class CArray : public CObject, public virtual IArray {
 public:
  using Store = TCleaningSimpleArray<P<IBase>>;

  // Enumerators over the store, forward or backward. next raises
  // CEndOfEnumError whenever hasMore is false.
  class CEnum : public CObject, public virtual IEnum {
   public:
    CEnum(P<Store> store, internal::TArrayCursor<P<IBase>>::Direction direction)
        : cursor_(std::move(store), direction) {}
    bool hasMore() override { return cursor_.hasMore(); }
    int getCount() override { return cursor_.getCount(); }
    P<IBase> next() override { return cursor_.next(this); }
    PC<IBase> nextConst() override { return cursor_.next(this); }
    void reset() override { cursor_.reset(); }

   private:
    internal::TArrayCursor<P<IBase>> cursor_;
  };

  class CConstEnum : public CObject, public virtual IConstEnum {
   public:
    CConstEnum(P<Store> store, internal::TArrayCursor<P<IBase>>::Direction direction)
        : cursor_(std::move(store), direction) {}
    bool hasMore() override { return cursor_.hasMore(); }
    int getCount() override { return cursor_.getCount(); }
    PC<IBase> nextConst() override { return cursor_.next(this); }
    void reset() override { cursor_.reset(); }

   private:
    internal::TArrayCursor<P<IBase>> cursor_;
  };

  CArray();
  // A new empty array with count 1, adopted by the pointer.
  static P<CArray> create();

  // IBucket
  void add(IBase* element) override;
  void addAll(IEnum* elements) override;
  bool remove(IBase* element) override;
  void removeAll(IEnum* elements) override;
  void clear() override;
  int getCount() const override;
  bool contains(IBase* element) const override;
  P<IEnum> getEnum() override;
  P<IConstEnum> getConstEnum() override;
  bool isEmpty() const override;
  void makeEmpty() override;
  void trimToSize() override;

  // IArray
  void appendArray(const IArray* other) override;
  void insert(int index, IBase* element) override;
  void insertEnum(int index, IEnum* elements) override;
  void insertArray(int index, const IArray* other) override;
  void insertBefore(IBase* existing, IBase* element) override;
  void insertEnumBefore(IBase* existing, IEnum* elements) override;
  void insertArrayBefore(IBase* existing, const IArray* other) override;
  void removeAt(int index) override;
  void removeArray(const IArray* other) override;
  void insertOrMove(int index, IBase* element) override;
  void move(int toIndex, int fromIndex) override;
  int indexOf(IBase* element) const override;
  int indexOfFrom(int start, IBase* element) const override;
  void setCount(int count) override;
  IBase* get(int index) const override;
  void set(int index, IBase* element) override;
  P<IEnum> getReverseEnum() override;
  P<IConstEnum> getReverseConstEnum() override;
  const IBase* getConst(int index) const override;
  void sort(CompareFunction compare, void* userData) override;
  void sort(SortOrder order) override;

  // The slots' capacity; for tests and diagnostics.
  int getCapacity() const { return items().getCapacity(); }

 private:
  TSimpleArray<P<IBase>>& items() { return store_->items; }
  const TSimpleArray<P<IBase>>& items() const { return store_->items; }

  P<Store> store_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CARRAY_H
