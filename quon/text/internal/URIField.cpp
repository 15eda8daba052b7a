/*
 * Copies a field along with any string already made for it, and lets the first string published
 * win.
 */
#include "quon/text/internal/URIField.h"

namespace quon {
namespace internal {

URIField& URIField::operator=(const URIField& other) {
  if (this == &other) return *this;
  reset(other.kind_, other.of_);
  from_ = other.from_;
  to_ = other.to_;
  if (IString* made = other.made()) {
    made->addRef();
    made_.store(made, std::memory_order_release);
  }
  return *this;
}

String URIField::publish(const String& text) const {
  IString* expected = nullptr;
  IString* made = text.get();
  // Counted before the exchange, so the field owns its reference once the pointer is visible.
  made->addRef();
  if (made_.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return text;
  // The failed exchange has loaded the winner into |expected|.
  made->release();
  return String(expected);
}

}  // namespace internal
}  // namespace quon
