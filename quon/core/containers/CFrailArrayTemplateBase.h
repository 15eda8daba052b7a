/*
 * Keeps the object list for the frail array templates in one non-template base, so derived classes
 * only add, remove and look up plain IBase pointers. Strong and weak entries share the list, and
 * each entry's own handle knows whether it holds a count.
 */
#ifndef QUON_CORE_CONTAINERS_CFRAILARRAYTEMPLATEBASE_H
#define QUON_CORE_CONTAINERS_CFRAILARRAYTEMPLATEBASE_H

#include "quon/core/CObject.h"
#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/PFrail.h"
#include "quon/core/containers/TCleaningSimpleArray.h"

namespace quon {

// The entries of every TFrailArray: each object's IBase identity, held
// counted (strong) or bare (weak).
class CFrailArrayTemplateBase : public CObject {
 public:
  CFrailArrayTemplateBase() : entries_(TCleaningSimpleArray<PFrail<IBase>>::create(10)) {}
  CFrailArrayTemplateBase(const CFrailArrayTemplateBase&) = delete;
  CFrailArrayTemplateBase& operator=(const CFrailArrayTemplateBase&) = delete;

  int getCount() const noexcept { return entries_->items.getCount(); }

 protected:
  // With strong false the entry adds no count, so something else must keep the object alive while
  // the entry is in use.
  void addEntry(IBase* object, bool strong) { entries_->items.add(PFrail<IBase>(object, strong)); }
  bool removeEntry(IBase* object) noexcept { return entries_->items.remove(object); }
  // The bare pointer does not tell whether the entry is strong, and it adds no count for the
  // caller.
  IBase* entry(int index) const noexcept { return entries_->items[index].get(); }

 private:
  P<TCleaningSimpleArray<PFrail<IBase>>> entries_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CFRAILARRAYTEMPLATEBASE_H
