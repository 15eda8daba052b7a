#ifndef QUON_WIN32_INFO_CDISPLAYINFORMATION_H
#define QUON_WIN32_INFO_CDISPLAYINFORMATION_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/core/containers/IArray.h"
#include "quon/win32/info/IDisplayInformation.h"
#include "quon/win32/info/IDisplaySetting.h"

namespace quon {
namespace win32 {

// A display device (its description, trimmed of blanks) with every mode
// EnumDisplaySettingsW lists for its DeviceName, and the current mode, all
// zeros when the device has none.
class CDisplayInformation : public CObject, public virtual IDisplayInformation {
 public:
  explicit CDisplayInformation(DISPLAY_DEVICEW device);

  String getDeviceName() override { return name_; }
  P<IDisplaySetting> getCurrentSetting() override { return current_; }
  P<IArray> getSettings() override { return settings_; }

 private:
  String name_;
  P<IDisplaySetting> current_;
  P<IArray> settings_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CDISPLAYINFORMATION_H
