#ifndef QUON_WIN32_ICON_IICON_H
#define QUON_WIN32_ICON_IICON_H

#include "quon/core/IBase.h"

namespace quon {

// The size of an icon in pixels.
struct IconSize {
  int width;
  int height;
};

// A loaded icon, as the icon factory makes it from an icon URI.
class IIcon : public virtual IBase {
 public:
  // Width and height of the icon's picture; 0 x 0 when the system cannot
  // tell (a handle that names no icon).
  virtual IconSize getSize() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_ICON_IICON_H
