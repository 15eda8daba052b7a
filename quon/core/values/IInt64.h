#ifndef QUON_CORE_VALUES_IINT64_H
#define QUON_CORE_VALUES_IINT64_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A boxed std::int64_t value.
class IInt64 : public virtual IBase {
 public:
  using Value = std::int64_t;

  virtual void setValue(Value value) = 0;
  virtual Value getValue() const = 0;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_IINT64_H
