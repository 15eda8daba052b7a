/*
 * Copies the chosen DEVMODEW fields, converting the unsigned ones to int; the record is not needed
 * afterwards, and a zeroed record gives all zeros.
 */
#include "quon/win32/info/CDisplaySetting.h"

namespace quon {
namespace win32 {

CDisplaySetting::CDisplaySetting(const DEVMODEW& mode)
    : width_(static_cast<int>(mode.dmPelsWidth)),
      height_(static_cast<int>(mode.dmPelsHeight)),
      frequency_(static_cast<int>(mode.dmDisplayFrequency)),
      bitsPerPixel_(static_cast<int>(mode.dmBitsPerPel)),
      positionX_(mode.dmPosition.x),
      positionY_(mode.dmPosition.y),
      logPixels_(mode.dmLogPixels) {}

}  // namespace win32
}  // namespace quon
