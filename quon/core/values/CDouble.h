#ifndef QUON_CORE_VALUES_CDOUBLE_H
#define QUON_CORE_VALUES_CDOUBLE_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/core/values/IDouble.h"
#include "quon/core/values/TValueBox.h"

namespace quon {

class CDouble : public TValueBox<IDouble> {
 public:
  explicit CDouble(double value) noexcept : TValueBox(value) {}

  // A new box with count 1, adopted by the pointer.
  static P<CDouble> create(double value) { return P<CDouble>::adopt(new CDouble(value)); }
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CDOUBLE_H
