#ifndef QUON_CORE_CONTAINERS_CFRAILARRAYTEMPLATEBASE_H
#define QUON_CORE_CONTAINERS_CFRAILARRAYTEMPLATEBASE_H

#include <utility>

#include "quon/core/CObject.h"
#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/PFrail.h"
#include "quon/core/containers/TCleaningSimpleArray.h"

namespace quon {

// The entries of every TFrailArray: each object's IBase identity, held
// counted (strong) or bare (weak), beside the interface pointer it was added
// as, so that reading an entry needs no cast.
class CFrailArrayTemplateBase : public CObject {
 public:
  CFrailArrayTemplateBase() : entries_(TCleaningSimpleArray<Entry>::create(10)) {}
  CFrailArrayTemplateBase(const CFrailArrayTemplateBase&) = delete;
  CFrailArrayTemplateBase& operator=(const CFrailArrayTemplateBase&) = delete;

  int getCount() const noexcept { return entries_->items.getCount(); }

 protected:
  // |typed| is |object| as the element interface of the array.
  void addEntry(IBase* object, void* typed, bool strong) {
    entries_->items.add(Entry(object, typed, strong));
  }
  bool removeEntry(IBase* object) noexcept { return entries_->items.remove(object); }
  // The interface pointer of the entry at |index|.
  void* typedEntry(int index) const noexcept { return entries_->items[index].typed(); }

 private:
  // One slot: searches compare the identity (get), readers take typed.
  class Entry {
   public:
    Entry() noexcept : typed_(nullptr) {}
    Entry(IBase* object, void* typed, bool strong) noexcept
        : object_(object, strong), typed_(typed) {}
    Entry(Entry&& other) noexcept : object_(std::move(other.object_)), typed_(other.typed_) {
      other.typed_ = nullptr;
    }
    Entry& operator=(Entry&& other) noexcept {
      object_ = std::move(other.object_);
      typed_ = other.typed_;
      other.typed_ = nullptr;
      return *this;
    }

    IBase* get() const noexcept { return object_.get(); }
    void* typed() const noexcept { return typed_; }

   private:
    PFrail<IBase> object_;
    void* typed_;
  };

  P<TCleaningSimpleArray<Entry>> entries_;
};

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_CFRAILARRAYTEMPLATEBASE_H
