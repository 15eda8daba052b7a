#ifndef QUON_CORE_WORKERS_CWORKERMANAGER_H
#define QUON_CORE_WORKERS_CWORKERMANAGER_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/containers/TFrailArray.h"
#include "quon/core/workers/IWorkerManager.h"

namespace quon {

// A worker manager without thread, timer or lock: its owner drives doWork
// and serialises every call. Its interval is the greatest common divisor of
// its workers' intervals (0 without periodic work), recomputed on every
// registration and change and passed on to the managers it is registered
// in:
//
//   P<CWorkerManager> root = P<CWorkerManager>::adopt(new CWorkerManager);
//   root->addOwnedWorker(autosave);  // interval 100
//   root->addOwnedWorker(poller);    // interval 150
//   root->getInterval();             // 50
class CWorkerManager : public CObject, public virtual IWorkerManager {
 public:
  CWorkerManager();
  CWorkerManager(const CWorkerManager&) = delete;
  CWorkerManager& operator=(const CWorkerManager&) = delete;
  // Removes itself from the managers it is registered in (last to first),
  // so none keeps an entry of a dead manager, then tells its workers.
  ~CWorkerManager() override;

  // Calls every worker once, from the last registered down to the first; a
  // worker may remove workers meanwhile.
  void doWork() override;
  std::int64_t getLastWorkTime() override;
  int getInterval() override;
  void attachManager(IWorkerManager* manager) override;
  void detachManager(IWorkerManager* manager) override;

  void addWorker(IWorker* worker) override;
  void addOwnedWorker(IWorker* worker) override;
  void removeWorker(IWorker* worker) override;
  void workerChanged(IWorker* worker) override;

  // Recomputes the interval from the workers, stopping at 1, then tells
  // the parent managers, last to first, whether or not it changed.
  virtual void recomputeInterval();

 protected:
  // For a subclass that walks the workers itself under a lock of its own,
  // released around each worker's call (the system object does): the count
  // can change during such a call, so the caller checks the index again.
  int getWorkerCount() const { return workers_.getCount(); }
  PFrail<IWorker> getWorker(int index) const { return workers_.get(index); }
  void setLastWorkTime(std::int64_t time) { lastWorkTime_ = time; }

 private:
  TFrailArray<IWorker> workers_;
  int interval_;
  std::int64_t lastWorkTime_;
  TFrailArray<IWorkerManager> parents_;  // bare entries
};

}  // namespace quon

#endif  // QUON_CORE_WORKERS_CWORKERMANAGER_H
