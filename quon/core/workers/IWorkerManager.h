#ifndef QUON_CORE_WORKERS_IWORKERMANAGER_H
#define QUON_CORE_WORKERS_IWORKERMANAGER_H

#include "quon/core/workers/IWorker.h"

namespace quon {

// A registry of workers that is itself a worker, so that managers form a
// tree in which a change of interval travels up to the root.
class IWorkerManager : public virtual IWorker {
 public:
  // Registers |worker| without taking a reference: it must be removed
  // before it goes.
  virtual void addWorker(IWorker* worker) = 0;
  // Registers |worker| and keeps it alive while registered.
  virtual void addOwnedWorker(IWorker* worker) = 0;
  virtual void removeWorker(IWorker* worker) = 0;
  // A registered worker's interval may have changed.
  virtual void workerChanged(IWorker* worker) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_WORKERS_IWORKERMANAGER_H
