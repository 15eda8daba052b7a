#ifndef QUON_WIN32_INFO_IDISPLAYINFORMATION_H
#define QUON_WIN32_INFO_IDISPLAYINFORMATION_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IArray;
class IDisplaySetting;

// One display device and its modes, read when the object was made.
class IDisplayInformation : public virtual IBase {
 public:
  // The device's description text, without surrounding blanks.
  virtual String getDeviceName() = 0;
  // The mode in use; every field 0 when the device has none.
  virtual P<IDisplaySetting> getCurrentSetting() = 0;
  // IDisplaySetting objects in the order the system lists the modes.
  virtual P<IArray> getSettings() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IDISPLAYINFORMATION_H
