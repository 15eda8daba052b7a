#ifndef QUON_CORE_VALUES_CINT64_H
#define QUON_CORE_VALUES_CINT64_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/core/values/IInt64.h"
#include "quon/core/values/TValueBox.h"

namespace quon {

class CInt64 : public TValueBox<IInt64> {
 public:
  explicit CInt64(std::int64_t value) noexcept : TValueBox(value) {}

  // A new box with count 1, adopted by the pointer.
  static P<CInt64> create(std::int64_t value) { return P<CInt64>::adopt(new CInt64(value)); }
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CINT64_H
