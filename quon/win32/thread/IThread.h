#ifndef QUON_WIN32_THREAD_ITHREAD_H
#define QUON_WIN32_THREAD_ITHREAD_H

#include "quon/core/IBase.h"

namespace quon {

// One operating-system thread started by the thread manager. The object
// lives at least until its thread has ended, whoever drops the last pointer.
class IThread : public virtual IBase {
 public:
  // Waits without time-out until the thread has ended; may be called any
  // number of times, and returns at once once the thread has ended.
  virtual void join() = 0;
  // Sets one of the seven steps 0 (idle) to 6 (time critical), 3 being
  // normal; any other value selects normal. Raises CError when the system
  // refuses.
  virtual void setPriority(int step) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_THREAD_ITHREAD_H
