#include "quon/win32/filesystem/FileSystemManager.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<IFileSystemManager>& getFileSystemManager() {
  return getSingleton<IFileSystemManager, &internal::makeDefaultFileSystemManager>();
}

}  // namespace quon
