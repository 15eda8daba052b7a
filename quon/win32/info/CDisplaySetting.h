/*
 * Holds the numbers of one display mode, set in the constructor and returned unchanged by the
 * getters, so an object does not follow later changes of the display.
 */
#ifndef QUON_WIN32_INFO_CDISPLAYSETTING_H
#define QUON_WIN32_INFO_CDISPLAYSETTING_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/info/IDisplaySetting.h"

namespace quon {
namespace win32 {

// One display mode, copied from a DEVMODEW record.
class CDisplaySetting : public CObject, public virtual IDisplaySetting {
 public:
  explicit CDisplaySetting(const DEVMODEW& mode);

  int getWidth() override { return width_; }
  int getHeight() override { return height_; }
  int getFrequency() override { return frequency_; }
  int getBitsPerPixel() override { return bitsPerPixel_; }
  int getPositionX() override { return positionX_; }
  int getPositionY() override { return positionY_; }
  int getLogPixels() override { return logPixels_; }

 private:
  int width_;
  int height_;
  // In hertz; Windows also uses 0 and 1 for the hardware's default rate.
  int frequency_;
  int bitsPerPixel_;
  // Desktop coordinates, which can be negative for a display left of or above the primary one.
  int positionX_;
  int positionY_;
  int logPixels_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CDISPLAYSETTING_H
