#ifndef QUON_WIN32_THREAD_CMUTEXIMPL_H
#define QUON_WIN32_THREAD_CMUTEXIMPL_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/core/IMutex.h"

namespace quon {
namespace win32 {

// The in-process lock: a critical section, re-entrant for its owner.
class CMutexImpl : public CObject, public virtual IMutex {
 public:
  CMutexImpl() noexcept;
  CMutexImpl(const CMutexImpl&) = delete;
  CMutexImpl& operator=(const CMutexImpl&) = delete;
  ~CMutexImpl() override;

  void lock() override;
  void unlock() override;
  // One attempt without waiting, whatever |milliseconds| says.
  bool tryLock(std::uint32_t milliseconds) override;

 private:
  CRITICAL_SECTION section_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CMUTEXIMPL_H
