#ifndef QUON_WIN32_THREAD_CGLOBALMUTEXIMPL_H
#define QUON_WIN32_THREAD_CGLOBALMUTEXIMPL_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/core/IMutex.h"
#include "quon/text/String.h"
#include "quon/win32/internal/ScopedHandles.h"

namespace quon {
namespace win32 {

// A system-wide lock: a named kernel mutex, shared with every process that
// opens the same name and re-entrant for the owning thread. A mutex whose
// owner ended without releasing it is taken over as if it had been released.
class CGlobalMutexImpl : public CObject, public virtual IMutex {
 public:
  // Creates or opens the mutex called |name|; raises CException when
  // neither works.
  explicit CGlobalMutexImpl(const String& name);
  CGlobalMutexImpl(const CGlobalMutexImpl&) = delete;
  CGlobalMutexImpl& operator=(const CGlobalMutexImpl&) = delete;
  ~CGlobalMutexImpl() override;

  // Waits without limit; raises CException when the wait fails.
  void lock() override;
  void unlock() override;
  // Waits at most |milliseconds|; never raises.
  bool tryLock(std::uint32_t milliseconds) override;

 private:
  // The outcome of a wait of at most |milliseconds|, an abandoned mutex
  // released and waited for once more.
  DWORD wait(DWORD milliseconds);

  internal::ScopedHandle handle_;
  String name_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CGLOBALMUTEXIMPL_H
