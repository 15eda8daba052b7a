/*
 * Builds the shared manager in a factory function that getSingleton takes as a template argument.
 */
#include "quon/win32/filesystem/FileSystemManager.h"

#include "quon/core/Singleton.h"
#include "quon/win32/filesystem/CFileSystem.h"
#include "quon/win32/filesystem/CFileSystemManager.h"

namespace quon {

namespace {

P<IFileSystemManager> makeFileSystemManager() {
  P<IFileSystemManager> manager = P<IFileSystemManager>::adopt(new CFileSystemManager());
  P<IFileSystem> system = P<IFileSystem>::adopt(new win32::CFileSystem());
  // Once this function returns, the manager's array is what keeps the file system alive.
  manager->addFileSystem(system.get());
  return manager;
}

}  // namespace

const P<IFileSystemManager>& getFileSystemManager() {
  return getSingleton<IFileSystemManager, &makeFileSystemManager>();
}

}  // namespace quon
