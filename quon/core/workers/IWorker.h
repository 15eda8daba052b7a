#ifndef QUON_CORE_WORKERS_IWORKER_H
#define QUON_CORE_WORKERS_IWORKER_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

class IWorkerManager;

// A piece of periodic work. Its manager calls doWork on every tick of its
// own, whatever the worker's interval: a worker that wants a slower rhythm
// checks the time itself.
class IWorker : public virtual IBase {
 public:
  // Does one pass of work.
  virtual void doWork() = 0;
  // When doWork last ran, in milliseconds since 1900-01-01 00:00 UTC; 0
  // before the first pass.
  virtual std::int64_t getLastWorkTime() = 0;
  // Milliseconds wanted between two calls; 0 for no periodic work.
  virtual int getInterval() = 0;
  // Told by |manager| that it has added this worker.
  virtual void attachManager(IWorkerManager* manager) = 0;
  // Told by |manager| that it has removed this worker.
  virtual void detachManager(IWorkerManager* manager) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_WORKERS_IWORKER_H
