#ifndef QUON_WIN32_THREAD_THREADMANAGER_H
#define QUON_WIN32_THREAD_THREADMANAGER_H

#include "quon/core/P.h"
#include "quon/win32/thread/IThreadManager.h"

namespace quon {

// The process-wide thread manager (a win32::CThreadManager), made on first
// use and released at exit.
const P<IThreadManager>& getThreadManager();

// Whether the thread manager's holder has been released at exit, after
// which getThreadManager raises; takes no lock and never raises.
bool isThreadManagerReleased() noexcept;

}  // namespace quon

#endif  // QUON_WIN32_THREAD_THREADMANAGER_H
