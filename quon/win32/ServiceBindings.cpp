#include "quon/core/ServiceBindings.h"

#include "quon/core/IMutexFactory.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/core/stream/CStreamManager.h"
#include "quon/win32/filesystem/CFileSystem.h"
#include "quon/win32/filesystem/CFileSystemManager.h"
#include "quon/win32/filetype/CFileTypesManager.h"
#include "quon/win32/icon/CIconFactory.h"
#include "quon/win32/path/CPathes.h"
#include "quon/win32/stream/CDiskStreamFactory.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/thread/CMutexFactory.h"
#include "quon/win32/thread/CSimpleThreadLocalStorageFactory.h"
#include "quon/win32/thread/CThreadManager.h"
#include "quon/win32/time/CTimeManager.h"

namespace quon {
namespace internal {

P<IMutexFactory> makeDefaultMutexFactory() {
  return P<IMutexFactory>::adopt(new win32::CMutexFactory);
}

P<ISimpleThreadLocalStorageFactory> makeDefaultSimpleThreadLocalStorageFactory() {
  return P<ISimpleThreadLocalStorageFactory>::adopt(new win32::CSimpleThreadLocalStorageFactory);
}

P<IStreamManager> makeDefaultStreamManager() {
  P<CStreamManager> manager = P<CStreamManager>::adopt(new CStreamManager);
  manager->addFactory(P<IStreamFactory>::adopt(new win32::CDiskStreamFactory).get());
  return manager;
}

P<IThreadManager> makeDefaultThreadManager() {
  return P<IThreadManager>::adopt(new win32::CThreadManager);
}

P<IPathes> makeDefaultPathes() { return P<IPathes>::adopt(new win32::CPathes); }

P<ITimeManager> makeDefaultTimeManager() { return P<ITimeManager>::adopt(new win32::CTimeManager); }

P<ISystem> makeDefaultSystem() { return P<ISystem>::adopt(new win32::CSystem); }

P<IFileSystemManager> makeDefaultFileSystemManager() {
  P<IFileSystemManager> manager = P<IFileSystemManager>::adopt(new CFileSystemManager());
  P<IFileSystem> system = P<IFileSystem>::adopt(new win32::CFileSystem());
  manager->addFileSystem(system.get());
  return manager;
}

P<IFileTypesManager> makeDefaultFileTypesManager() {
  return P<IFileTypesManager>::adopt(new win32::CFileTypesManager);
}

P<IIconFactory> makeDefaultIconFactory() { return P<IIconFactory>::adopt(new win32::CIconFactory); }

}  // namespace internal
}  // namespace quon
