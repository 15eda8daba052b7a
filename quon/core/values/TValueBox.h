#ifndef QUON_CORE_VALUES_TVALUEBOX_H
#define QUON_CORE_VALUES_TVALUEBOX_H

#include "quon/core/CObject.h"

namespace quon {

// The one implementation of the value boxes: a counted object holding one
// value of its interface I. Boxes do not order (no IComparable) and keep
// CObject's toString.
template <class I>
class TValueBox : public CObject, public virtual I {
 public:
  using Value = typename I::Value;

  explicit TValueBox(Value value) noexcept : value_(value) {}

  void setValue(Value value) override { value_ = value; }
  Value getValue() const override { return value_; }

 private:
  Value value_;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_TVALUEBOX_H
