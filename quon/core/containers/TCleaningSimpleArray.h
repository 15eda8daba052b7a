#ifndef QUON_CORE_CONTAINERS_TCLEANINGSIMPLEARRAY_H
#define QUON_CORE_CONTAINERS_TCLEANINGSIMPLEARRAY_H

#include "quon/core/P.h"
#include "quon/core/containers/CCleaningSimpleArrayTemplateBase.h"
#include "quon/core/containers/TSimpleArray.h"

namespace quon {

// A TSimpleArray shared by counted pointer, so that an array object and its
// enumerators read one element store; the last reference releases every
// element.
//
//   P<TCleaningSimpleArray<P<IBase>>> store = TCleaningSimpleArray<P<IBase>>::create();
//   store->items.add(object);
template <class T>
class TCleaningSimpleArray : public CCleaningSimpleArrayTemplateBase {
 public:
  explicit TCleaningSimpleArray(int growthStep = 10) noexcept : items(growthStep) {}

  // A new store with count 1, adopted by the pointer.
  static P<TCleaningSimpleArray> create(int growthStep = 10) {
    return P<TCleaningSimpleArray>::adopt(new TCleaningSimpleArray(growthStep));
  }

  TSimpleArray<T> items;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_TCLEANINGSIMPLEARRAY_H
