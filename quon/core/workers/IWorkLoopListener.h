#ifndef QUON_CORE_WORKERS_IWORKLOOPLISTENER_H
#define QUON_CORE_WORKERS_IWORKLOOPLISTENER_H

#include "quon/core/IBase.h"

namespace quon {

// Told by a main loop each time its message queue has become empty, before
// the loop waits for the next message.
class IWorkLoopListener : public virtual IBase {
 public:
  virtual void onIdle() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_WORKERS_IWORKLOOPLISTENER_H
