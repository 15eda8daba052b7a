#ifndef QUON_CORE_VALUES_IDOUBLE_H
#define QUON_CORE_VALUES_IDOUBLE_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A boxed double value.
class IDouble : public virtual IBase {
 public:
  using Value = double;

  virtual void setValue(Value value) = 0;
  virtual Value getValue() const = 0;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_IDOUBLE_H
