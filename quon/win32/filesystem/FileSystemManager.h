#ifndef QUON_WIN32_FILESYSTEM_FILESYSTEMMANAGER_H
#define QUON_WIN32_FILESYSTEM_FILESYSTEMMANAGER_H

#include "quon/core/P.h"
#include "quon/win32/filesystem/IFileSystemManager.h"

namespace quon {

// The process-wide file-system manager, made on first use with the
// operating system's file system (win32::CFileSystem) registered, and
// released at exit.
const P<IFileSystemManager>& getFileSystemManager();

}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_FILESYSTEMMANAGER_H
