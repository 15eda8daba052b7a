#ifndef QUON_CORE_VALUES_CBOOL_H
#define QUON_CORE_VALUES_CBOOL_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/core/values/IBool.h"
#include "quon/core/values/TValueBox.h"

namespace quon {

class CBool : public TValueBox<IBool> {
 public:
  explicit CBool(bool value) noexcept : TValueBox(value) {}

  // A new box with count 1, adopted by the pointer.
  static P<CBool> create(bool value) { return P<CBool>::adopt(new CBool(value)); }
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CBOOL_H
