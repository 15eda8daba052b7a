#include "quon/win32/info/CDisplayInformation.h"

#include "quon/core/containers/IArray.h"
#include "quon/win32/info/CDisplaySetting.h"

namespace quon {
namespace win32 {

namespace {

// dmSize has to be set before the record goes to EnumDisplaySettingsW.
DEVMODEW clearedMode() {
  DEVMODEW mode;
  ZeroMemory(&mode, sizeof(mode));
  mode.dmSize = sizeof(DEVMODEW);
  return mode;
}

}  // namespace

CDisplayInformation::CDisplayInformation(DISPLAY_DEVICEW device) : settings_(createArray()) {
  // Mend: a text that fills its field has no zero; copied as the plain
  // steps copy it, it would run past the record.
  device.DeviceString[sizeof(device.DeviceString) / sizeof(wchar_t) - 1] = 0;
  device.DeviceName[sizeof(device.DeviceName) / sizeof(wchar_t) - 1] = 0;
  IString::WSet blank(L" ", 1);
  name_ = String::copyWide(device.DeviceString)->trimAnyOf(blank);

  DEVMODEW mode = clearedMode();
  for (DWORD number = 0; EnumDisplaySettingsW(device.DeviceName, number, &mode); ++number) {
    settings_->add(P<IDisplaySetting>::adopt(new CDisplaySetting(mode)).get());
  }
  DEVMODEW current = clearedMode();
  if (!EnumDisplaySettingsW(device.DeviceName, ENUM_CURRENT_SETTINGS, &current)) {
    // Clears whatever a failed call may have left in the record.
    current = clearedMode();
  }
  current_ = P<IDisplaySetting>::adopt(new CDisplaySetting(current));
}

}  // namespace win32
}  // namespace quon
