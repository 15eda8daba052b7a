#ifndef QUON_CORE_VALUES_CFLOAT_H
#define QUON_CORE_VALUES_CFLOAT_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/core/values/IFloat.h"
#include "quon/core/values/TValueBox.h"

namespace quon {

class CFloat : public TValueBox<IFloat> {
 public:
  explicit CFloat(float value) noexcept : TValueBox(value) {}

  // A new box with count 1, adopted by the pointer.
  static P<CFloat> create(float value) { return P<CFloat>::adopt(new CFloat(value)); }
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CFLOAT_H
