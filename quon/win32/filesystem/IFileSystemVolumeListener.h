#ifndef QUON_WIN32_FILESYSTEM_IFILESYSTEMVOLUMELISTENER_H
#define QUON_WIN32_FILESYSTEM_IFILESYSTEMVOLUMELISTENER_H

#include "quon/core/IBase.h"

namespace quon {

class IFileSystem;

// Told when volumes of |fileSystem| arrive or go; the events name no
// volume.
class IFileSystemVolumeListener : public virtual IBase {
 public:
  virtual void volumesArrived(IFileSystem* fileSystem) = 0;
  virtual void volumesRemoved(IFileSystem* fileSystem) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_IFILESYSTEMVOLUMELISTENER_H
