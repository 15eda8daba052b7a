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

void URIField::setHeld(const String& text) {
  IString* held = text.get();
  held->addRef();
  reset(Kind::kHeld, 0);
  made_.store(held, std::memory_order_release);
}

void URIField::setRange(unsigned char of, StringPosition from, StringPosition to) {
  reset(Kind::kRange, of);
  from_ = from;
  to_ = to;
}

String URIField::publish(const String& text) const {
  IString* expected = nullptr;
  IString* made = text.get();
  made->addRef();
  if (made_.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return text;
  made->release();
  return String(expected);
}

// Only the owner changes a field, never while others read it (the URI is
// immutable to them): a load and a store do, where an exchange would be a
// locked step for each of the many fields that are empty.
void URIField::drop() {
  if (IString* made = made_.load(std::memory_order_acquire)) {
    made_.store(nullptr, std::memory_order_relaxed);
    made->release();
  }
}

void URIField::reset(Kind kind, unsigned char of) {
  drop();
  kind_ = kind;
  of_ = of;
}

}  // namespace internal
}  // namespace quon
