/*
 * Runs a function on a new system thread and keeps the thread object alive meanwhile. The
 * constructor takes a reference for the thread and starts it with run, which calls the function,
 * releases the thread's slots and drops that reference.
 */
#include "quon/win32/thread/CThreadImpl.h"

#include <process.h>

#include "quon/core/CThreadLocalStorageManager.h"
#include "quon/core/Check.h"
#include "quon/core/Singleton.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/errors/CError.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/thread/ThreadCalls.h"

namespace quon {
namespace win32 {

CThreadImpl::CThreadImpl(const ThreadStart& start) : start_(start) {
  QUON_DCHECK(start.function);
  // Made now, while this thread may still be the only one: the new thread
  // may need it at once.
  getSingletonMutex();
  // Must come before the start: the new thread may finish and release before beginThread has even
  // returned here.
  addRef();  // the running thread's reference, dropped by run()
  // An error code left over from an earlier call would otherwise be taken for this start's.
  SetLastError(0);
  handle_.reset(reinterpret_cast<HANDLE>(internal::ThreadCalls::current().beginThread(
      nullptr, 0, &CThreadImpl::run, this, 0, nullptr)));
  if (!handle_.isValid()) {
    release();
    DWORD code = GetLastError();
    if (code == 0) throw CError(String("Error creating thread."), String());
    throwWin32Error(code, String("Error creating thread (%ERRORDESC%)."), nullptr);
  }
}

void CThreadImpl::join() { WaitForSingleObject(handle_.get(), INFINITE); }

void CThreadImpl::setPriority(int step) {
  static const int kPriorities[] = {THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,
                                    THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
                                    THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
                                    THREAD_PRIORITY_TIME_CRITICAL};
  // Step 3 gives normal, and so do -1 and 7, which lie outside the table.
  int priority = step >= 0 && step < 7 ? kPriorities[step] : THREAD_PRIORITY_NORMAL;
  if (!SetThreadPriority(handle_.get(), priority)) {
    throw CError(String("Error setting thread priority"), String());
  }
}

unsigned __stdcall CThreadImpl::run(void* self) {
  CThreadImpl* thread = static_cast<CThreadImpl*>(self);
  thread->start_.function(thread->start_.argument);
  getThreadLocalStorageManager()->releaseThread(CThreadLocalStorageManager::kCallingThread);
  // May destroy the object, so nothing after this touches |thread|.
  thread->release();
  _endthreadex(0);
  return 0;
}

}  // namespace win32
}  // namespace quon
