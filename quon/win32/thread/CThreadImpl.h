#ifndef QUON_WIN32_THREAD_CTHREADIMPL_H
#define QUON_WIN32_THREAD_CTHREADIMPL_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/thread/IThread.h"
#include "quon/win32/thread/IThreadManager.h"

namespace quon {
namespace win32 {

// One running operating-system thread. The thread holds a reference to its
// object until its function has returned, so dropping every pointer at once
// is safe: whichever side lets go last destroys the object, the thread
// itself included. Destruction closes the handle and never waits.
class CThreadImpl : public CObject, public virtual IThread {
 public:
  // Starts the thread for |start|, which is copied (a counted keep-alive
  // object is referenced for the object's life). Raises CError "Error
  // creating thread." when the start fails without an error code, and the
  // Win32 error "Error creating thread (%ERRORDESC%)." otherwise.
  explicit CThreadImpl(const ThreadStart& start);
  CThreadImpl(const CThreadImpl&) = delete;
  CThreadImpl& operator=(const CThreadImpl&) = delete;

  void join() override;
  void setPriority(int step) override;

 private:
  // The thread's body: the function, then the thread's library slots are
  // released, then its reference to the object.
  static unsigned __stdcall run(void* self);

  ThreadStart start_;
  internal::ScopedHandle handle_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CTHREADIMPL_H
