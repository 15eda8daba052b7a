#ifndef QUON_CORE_VALUES_IINT_H
#define QUON_CORE_VALUES_IINT_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A boxed std::int32_t value.
class IInt : public virtual IBase {
 public:
  using Value = std::int32_t;

  virtual void setValue(Value value) = 0;
  virtual Value getValue() const = 0;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_IINT_H
