#ifndef QUON_CORE_MUTEXFACTORY_H
#define QUON_CORE_MUTEXFACTORY_H

#include "quon/core/IMutex.h"
#include "quon/core/IMutexFactory.h"
#include "quon/core/P.h"

namespace quon {

// The process-wide mutex factory, made on first use and never destroyed.
// It sits below the service holders (whose lock it makes), so it takes no
// lock of its own.
const P<IMutexFactory>& getMutexFactory();

// A new in-process lock from the process-wide factory.
P<IMutex> createMutex();

}  // namespace quon

#endif  // QUON_CORE_MUTEXFACTORY_H
