#ifndef QUON_CORE_THREADLOCALSTORAGE_H
#define QUON_CORE_THREADLOCALSTORAGE_H

#include "quon/core/P.h"

namespace quon {

class CThreadLocalStorageManager;
class ISimpleThreadLocalStorageFactory;
class IThreadLocalStorage;

// The process-wide thread-local-storage services, each made on first use
// and released at exit.

// Makes native slots (a win32::CSimpleThreadLocalStorageFactory).
const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory();

// Keeps every thread's table of library slots.
const P<CThreadLocalStorageManager>& getThreadLocalStorageManager();

// The slot in which each thread keeps the narrow text of error messages.
const P<IThreadLocalStorage>& getExceptionTextStorage();

}  // namespace quon

#endif  // QUON_CORE_THREADLOCALSTORAGE_H
