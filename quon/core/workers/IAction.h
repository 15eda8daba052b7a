#ifndef QUON_CORE_WORKERS_IACTION_H
#define QUON_CORE_WORKERS_IACTION_H

#include "quon/core/IBase.h"

namespace quon {

// A piece of work handed to another thread's loop (ISystem::postAction).
class IAction : public virtual IBase {
 public:
  virtual void run() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_WORKERS_IACTION_H
