#ifndef QUON_WIN32_THREAD_CTHREADMANAGER_H
#define QUON_WIN32_THREAD_CTHREADMANAGER_H

#include "quon/core/CObject.h"
#include "quon/win32/thread/IThreadManager.h"

namespace quon {
namespace win32 {

// The thread manager over the system's threads and sleep; no state.
class CThreadManager : public CObject, public virtual IThreadManager {
 public:
  // A new CThreadImpl.
  P<IThread> createThread(const ThreadStart& start) override;
  void yield(bool oneMillisecond) override;
  void sleep(std::uint32_t milliseconds) override;
  std::uint64_t getCurrentThreadId() override;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_THREAD_CTHREADMANAGER_H
