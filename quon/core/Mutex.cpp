/*
 * Default construction goes through createMutex(), making the shared factory if needed.
 */
#include "quon/core/Mutex.h"

#include "quon/core/MutexFactory.h"

namespace quon {

Mutex::Mutex() : mutex_(createMutex()) {}

}  // namespace quon
