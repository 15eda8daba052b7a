#ifndef QUON_WIN32_VOLUME_IFILESYSTEMVOLUME_H
#define QUON_WIN32_VOLUME_IFILESYSTEMVOLUME_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/String.h"

namespace quon {

// One mounted volume as a file system hands it out. Every operation asks
// the system again; nothing is cached.
class IFileSystemVolume : public virtual IBase {
 public:
  // "osfs:" followed by the volume's GUID path or, where the system gives
  // none, its name.
  virtual String getID() = 0;
  virtual String getLabel() = 0;
  // "file" URIs (IURI elements), one per place the volume is mounted.
  virtual P<IEnum> getMountPoints() = 0;
  // Free bytes on the volume.
  virtual std::int64_t getFreeSpace() = 0;
  // Location text of the disk drive's parent device, or the empty string.
  virtual String getDeviceLocation() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_VOLUME_IFILESYSTEMVOLUME_H
