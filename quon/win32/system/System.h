#ifndef QUON_WIN32_SYSTEM_SYSTEM_H
#define QUON_WIN32_SYSTEM_SYSTEM_H

#include "quon/core/P.h"
#include "quon/win32/system/ISystem.h"

namespace quon {

// The process-wide system object (a win32::CSystem), made on first use and
// released at exit. The thread that first calls it owns the object's
// windows, timer and loop: make it on the thread that will run the loop
// before other threads use the library (or call resetMessageWindow(true)
// there). Raises CError "Error creating window." when no window can be
// made; a later call tries again.
const P<ISystem>& getSystem();

}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_SYSTEM_H
