#ifndef QUON_CORE_CONTAINERS_TFRAILARRAY_H
#define QUON_CORE_CONTAINERS_TFRAILARRAY_H

#include "quon/core/IBase.h"
#include "quon/core/PFrail.h"
#include "quon/core/containers/CFrailArrayTemplateBase.h"

namespace quon {

// A list of listeners or workers of interface I, each held either counted
// (addStrong) or bare (add). A bare entry is not cleared when its object
// dies: whoever adds one removes it before the object goes.
//
// Owners call their entries from the last index down to 0 (forEachFromLast),
// so that an entry removing itself during its call does not disturb the
// walk:
//
//   listeners.forEachFromLast([](IListener& listener) { listener.changed(); });
template <class I>
class TFrailArray : public CFrailArrayTemplateBase {
 public:
  // Appends a weak entry: no reference is taken.
  void add(I* object) { addEntry(object, object, false); }
  // Appends a strong entry, which keeps a reference.
  void addStrong(I* object) { addEntry(object, object, true); }
  // Removes the first entry of |object|; later entries move down. True when
  // there was one.
  bool remove(I* object) noexcept { return removeEntry(object); }
  // The entry's object as the I it was added as, with a reference for the
  // caller. |index| in 0..getCount()-1.
  PFrail<I> get(int index) const { return PFrail<I>(static_cast<I*>(typedEntry(index)), true); }
  // Calls |call| with each entry's object (null ones skipped), from the last
  // index down to 0, each under a reference taken just before its call. A
  // call may add or remove entries: the index is checked against the count
  // again after each call, and one no longer below it is skipped.
  template <class Call>
  void forEachFromLast(Call call) const {
    for (int i = getCount() - 1; i >= 0; --i) {
      if (i >= getCount()) continue;
      if (PFrail<I> object = get(i)) call(*object);
    }
  }
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_TFRAILARRAY_H
