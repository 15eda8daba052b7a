#ifndef QUON_WIN32_VOLUME_IWIN32FILESYSTEMVOLUME_H
#define QUON_WIN32_VOLUME_IWIN32FILESYSTEMVOLUME_H

#include <cstdint>

#include "quon/win32/volume/IFileSystemVolume.h"

namespace quon {
namespace win32 {

class IWin32FileSystemVolume : public virtual IFileSystemVolume {
 public:
  // The free bytes available to the calling user.
  virtual std::int64_t getAvailableSpace() = 0;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_IWIN32FILESYSTEMVOLUME_H
