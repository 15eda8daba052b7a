/*
 * Computes all opacity factors once at construction, so that a lookup is a plain array read.
 */
#include "quon/gui/COpacityFactorTable.h"

#include "quon/core/Check.h"

namespace quon {
namespace gui {

COpacityFactorTable::COpacityFactorTable() : factors_(new std::uint32_t[kSize]) {
  // The largest product, 255 * 65536 = 16711680, fits in 32 bits.
  for (std::uint32_t i = 0; i < kSize; ++i) factors_[i] = i * 65536 / 255 + 1;
}

std::uint32_t COpacityFactorTable::operator[](int opacity) const {
  QUON_DCHECK(opacity >= 0 && opacity < kSize);
  return factors_[opacity];
}

}  // namespace gui
}  // namespace quon
