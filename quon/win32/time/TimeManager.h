#ifndef QUON_WIN32_TIME_TIMEMANAGER_H
#define QUON_WIN32_TIME_TIMEMANAGER_H

#include "quon/core/P.h"
#include "quon/win32/time/ITimeManager.h"

namespace quon {

// The process-wide time manager (a win32::CTimeManager), made on first use
// and released at exit.
const P<ITimeManager>& getTimeManager();

}  // namespace quon

#endif  // QUON_WIN32_TIME_TIMEMANAGER_H
