#ifndef QUON_CORE_VALUES_IBOOL_H
#define QUON_CORE_VALUES_IBOOL_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A boxed bool value.
class IBool : public virtual IBase {
 public:
  using Value = bool;

  virtual void setValue(Value value) = 0;
  virtual Value getValue() const = 0;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_IBOOL_H
