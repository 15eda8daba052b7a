#ifndef QUON_CORE_CONTAINERS_TMULTIENUMCHAIN_H
#define QUON_CORE_CONTAINERS_TMULTIENUMCHAIN_H

#include "quon/core/P.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/core/localizer/Localize.h"

namespace quon {
namespace internal {

// The chain of sub-enumerations E (IEnum or IConstEnum) behind CMultiEnum
// and CConstMultiEnum. It is open for add until the first enumeration call,
// and locked for good afterwards. The total is fixed as each sub-enumeration
// is added (-1 once any is unknown); reset goes back to the first
// sub-enumeration without resetting any, so those read to their end stay
// skipped.
template <class E>
class TMultiEnumChain {
 public:
  TMultiEnumChain() : subEnums_(CArray::create()), index_(0), total_(0), locked_(false) {}

  // Appends |sub| (not null); after any enumeration call raises
  // CInvalidObjectStateError for |owner| with the keyed |reason|.
  void add(E* sub, IBase* owner, const wchar_t* key, const wchar_t* reason) {
    if (locked_) {
      throw CInvalidObjectStateError(localize(String(key), String(reason)), owner, nullptr);
    }
    int count = sub->getCount();
    subEnums_->add(sub);
    if (count < 0) {
      total_ = -1;
    } else if (total_ >= 0) {
      total_ += count;
    }
  }

  bool hasMore() {
    locked_ = true;
    advance();
    return static_cast<bool>(current_);
  }

  // The current sub-enumeration with an element to come; CEndOfEnumError
  // for |owner| at the end.
  E& next(IBase* owner) {
    locked_ = true;
    advance();
    if (!current_) throw CEndOfEnumError(owner, nullptr);
    return *current_;
  }

  int getCount() {
    locked_ = true;
    return total_;
  }

  void reset() {
    locked_ = true;
    index_ = 0;
    current_ = nullptr;
  }

 private:
  // Leaves current_ at the first sub-enumeration from index_ on that has
  // more, or null.
  void advance() {
    if (current_ && !current_->hasMore()) {
      current_ = nullptr;
      ++index_;
    }
    while (!current_ && index_ < subEnums_->getCount()) {
      current_ = dynamic_cast<E*>(subEnums_->get(index_));
      if (!current_->hasMore()) {
        current_ = nullptr;
        ++index_;
      }
    }
  }

  P<CArray> subEnums_;
  P<E> current_;
  int index_;
  int total_;
  bool locked_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_TMULTIENUMCHAIN_H
