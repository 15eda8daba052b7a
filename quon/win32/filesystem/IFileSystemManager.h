#ifndef QUON_WIN32_FILESYSTEM_IFILESYSTEMMANAGER_H
#define QUON_WIN32_FILESYSTEM_IFILESYSTEMMANAGER_H

#include "quon/win32/filesystem/IFileSystem.h"

namespace quon {

// The file systems of the process behind one IFileSystem: each request goes
// to the registered file system that accepts its URI or volume id.
class IFileSystemManager : public virtual IFileSystem {
 public:
  // Registers |fileSystem| (not null), counted.
  virtual void addFileSystem(IFileSystem* fileSystem) = 0;
  virtual void removeFileSystem(IFileSystem* fileSystem) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_IFILESYSTEMMANAGER_H
