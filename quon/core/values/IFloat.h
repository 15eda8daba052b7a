#ifndef QUON_CORE_VALUES_IFLOAT_H
#define QUON_CORE_VALUES_IFLOAT_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A boxed float value.
class IFloat : public virtual IBase {
 public:
  using Value = float;

  virtual void setValue(Value value) = 0;
  virtual Value getValue() const = 0;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_IFLOAT_H
