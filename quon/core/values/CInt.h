#ifndef QUON_CORE_VALUES_CINT_H
#define QUON_CORE_VALUES_CINT_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/core/values/IInt.h"
#include "quon/core/values/TValueBox.h"

namespace quon {

class CInt : public TValueBox<IInt> {
 public:
  explicit CInt(std::int32_t value) noexcept : TValueBox(value) {}

  // A new box with count 1, adopted by the pointer.
  static P<CInt> create(std::int32_t value) { return P<CInt>::adopt(new CInt(value)); }
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CINT_H
