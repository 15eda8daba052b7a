#ifndef QUON_CORE_SERVICEBINDINGS_H
#define QUON_CORE_SERVICEBINDINGS_H

#include "quon/core/P.h"

namespace quon {

class IFileSystemManager;
class IFileTypesManager;
class IIconFactory;
class IMutexFactory;
class IPathes;
class ISimpleThreadLocalStorageFactory;
class IStreamManager;
class ISystem;
class IThreadManager;
class ITimeManager;

namespace internal {

// The default objects that the service accessors make: the one place where
// the library names the Windows classes behind its interfaces. The core
// declares them and the Windows layer defines them
// (quon/win32/ServiceBindings.cpp), so that the core includes no Windows
// header. Each returns a new object adopted by its P (count 1). A new
// service's default binding goes here, beside the others.

// The factory of every plain and named mutex (win32::CMutexFactory).
P<IMutexFactory> makeDefaultMutexFactory();

// The factory of native thread-local slots
// (win32::CSimpleThreadLocalStorageFactory).
P<ISimpleThreadLocalStorageFactory> makeDefaultSimpleThreadLocalStorageFactory();

// The stream manager (CStreamManager) with the one disk stream factory
// registered.
P<IStreamManager> makeDefaultStreamManager();

// The thread manager (win32::CThreadManager).
P<IThreadManager> makeDefaultThreadManager();

// The path converter (win32::CPathes).
P<IPathes> makeDefaultPathes();

// The time manager (win32::CTimeManager).
P<ITimeManager> makeDefaultTimeManager();

// The system object (win32::CSystem).
P<ISystem> makeDefaultSystem();

// The file-system manager (CFileSystemManager) with the operating system's
// file system (win32::CFileSystem) registered.
P<IFileSystemManager> makeDefaultFileSystemManager();

// The file-types manager (win32::CFileTypesManager) over the running
// system.
P<IFileTypesManager> makeDefaultFileTypesManager();

// The icon factory (win32::CIconFactory).
P<IIconFactory> makeDefaultIconFactory();

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_SERVICEBINDINGS_H
