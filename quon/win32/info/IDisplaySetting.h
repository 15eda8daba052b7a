/*
 * Read-only view of a display mode: size in pixels, refresh rate, colour depth, desktop position
 * and logical pixels per inch, each as a plain int.
 */
#ifndef QUON_WIN32_INFO_IDISPLAYSETTING_H
#define QUON_WIN32_INFO_IDISPLAYSETTING_H

#include "quon/core/IBase.h"

namespace quon {

// One mode of a display device.
class IDisplaySetting : public virtual IBase {
 public:
  virtual int getWidth() = 0;
  virtual int getHeight() = 0;
  virtual int getFrequency() = 0;
  virtual int getBitsPerPixel() = 0;
  virtual int getPositionX() = 0;
  virtual int getPositionY() = 0;
  virtual int getLogPixels() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IDISPLAYSETTING_H
