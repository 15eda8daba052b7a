#ifndef QUON_CORE_SERVICEBINDINGS_H
#define QUON_CORE_SERVICEBINDINGS_H

#include "quon/core/P.h"

namespace quon {

class IMutexFactory;
class IPathes;
class ISimpleThreadLocalStorageFactory;
class IStreamManager;
class ISystem;
class IThreadManager;
class ITimeManager;

namespace internal {

// The default objects that the core's service accessors make: the one place
// where the core names the Windows classes behind its interfaces. Each
// returns a new object adopted by its P (count 1). A new service's default
// binding goes here, beside its accessor's maker.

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

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_SERVICEBINDINGS_H
