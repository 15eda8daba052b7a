#ifndef QUON_GUI_COPACITYFACTORTABLE_H
#define QUON_GUI_COPACITYFACTORTABLE_H

#include <cstdint>
#include <memory>

#include "quon/core/CObject.h"

namespace quon {
namespace gui {

// The factor of each 8-bit opacity in units of 1/65536, plus one:
// floor(i * 65536 / 255) + 1, so that opacity 255 scales by slightly more
// than 1 and a product shifted right by 16 keeps full values full.
//
//   opacityFactors[0] == 1, opacityFactors[128] == 32897,
//   opacityFactors[255] == 65537
class COpacityFactorTable : public CObject {
 public:
  static constexpr int kSize = 256;

  COpacityFactorTable();

  // |opacity| in 0..255.
  std::uint32_t operator[](int opacity) const;

 private:
  std::unique_ptr<std::uint32_t[]> factors_;
};

}  // namespace gui
}  // namespace quon

#endif  // QUON_GUI_COPACITYFACTORTABLE_H
