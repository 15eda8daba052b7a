#ifndef QUON_WIN32_THREAD_ITHREADMANAGER_H
#define QUON_WIN32_THREAD_ITHREADMANAGER_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/PFrail.h"
#include "quon/win32/thread/IThread.h"

namespace quon {

// What starts a thread: |function| runs with |argument| on the new thread.
// |keepAlive| is an object the thread object holds while it lives: counted
// (the thread object keeps it alive) or only remembered, as the entry says.
//
//   ThreadStart start{PFrail<IBase>(job, true), &runJob, job};
//   P<IThread> thread = getThreadManager()->createThread(start);
struct ThreadStart {
  using Function = void (*)(void* argument);

  PFrail<IBase> keepAlive;
  Function function;
  void* argument;
};

// Starting threads, sleeping and the current thread's id: every place of
// the library that sleeps or asks for the thread goes through this service
// (getThreadManager), so that one object answers for it. No state: every
// operation may run on any thread at the same time.
class IThreadManager : public virtual IBase {
 public:
  // Starts a thread for |start| at once; raises CError when the system
  // cannot start it.
  virtual P<IThread> createThread(const ThreadStart& start) = 0;
  // Sleeps 1 ms when |oneMillisecond|, else gives up the rest of the time
  // slice only; never alertable. The 1 ms form is the step of the library's
  // waiting loops.
  virtual void yield(bool oneMillisecond) = 0;
  // Sleeps |milliseconds|, not alertable.
  virtual void sleep(std::uint32_t milliseconds) = 0;
  // The calling thread's system id, widened with zeros.
  virtual std::uint64_t getCurrentThreadId() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_THREAD_ITHREADMANAGER_H
