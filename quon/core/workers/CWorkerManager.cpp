/*
 * Ticks run down the tree through doWork, while interval changes run up it. Each registration or
 * removal ends in recomputeInterval, which calls workerChanged on the parents, so that each
 * CWorkerManager above recomputes in turn.
 */
#include "quon/core/workers/CWorkerManager.h"

#include "quon/core/CurrentTime.h"

namespace quon {

namespace {

// 1 when either is 0, else Euclid's algorithm.
int gcd(int a, int b) {
  if (a == 0 || b == 0) return 1;
  int r = a % b;
  while (r != 0) {
    a = b;
    b = r;
    r = a % b;
  }
  return b;
}

}  // namespace

CWorkerManager::CWorkerManager() : interval_(0), lastWorkTime_(0) {}

CWorkerManager::~CWorkerManager() {
  // Mend: a parent's bare entry would outlive this manager, as the plain
  // destructor leaves it, and the parent would call it after it is gone.
  parents_.forEachFromLast([this](IWorkerManager& parent) { parent.removeWorker(this); });
  workers_.forEachFromLast([this](IWorker& worker) { worker.detachManager(this); });
  interval_ = 0;
}

void CWorkerManager::doWork() {
  // Stamped before the workers run, so the time is that of the start of the pass.
  lastWorkTime_ = internal::nowMillis();
  workers_.forEachFromLast([](IWorker& worker) { worker.doWork(); });
}

std::int64_t CWorkerManager::getLastWorkTime() { return lastWorkTime_; }

int CWorkerManager::getInterval() { return interval_; }

void CWorkerManager::attachManager(IWorkerManager* manager) { parents_.add(manager); }

void CWorkerManager::detachManager(IWorkerManager* manager) { parents_.remove(manager); }

void CWorkerManager::addWorker(IWorker* worker) {
  workers_.add(worker);
  recomputeInterval();
  worker->attachManager(this);
}

void CWorkerManager::addOwnedWorker(IWorker* worker) {
  workers_.addStrong(worker);
  recomputeInterval();
  worker->attachManager(this);
}

void CWorkerManager::removeWorker(IWorker* worker) {
  // Detach comes first because the entry of an owned worker may hold its last reference, and
  // removing it could destroy the worker before this call.
  worker->detachManager(this);
  workers_.remove(worker);
  recomputeInterval();
}

void CWorkerManager::workerChanged(IWorker*) { recomputeInterval(); }

void CWorkerManager::recomputeInterval() {
  interval_ = 0;
  for (int i = 0; i < workers_.getCount(); ++i) {
    PFrail<IWorker> worker = workers_.get(i);
    int value = worker ? worker->getInterval() : 0;
    // A worker without periodic work must not take part; an entry that yields no worker counts as
    // 0 too.
    if (value == 0) continue;
    // Intervals 100, 0 and 150: 100 is taken as it is, 0 is skipped, gcd(150, 100) gives 50.
    interval_ = interval_ == 0 ? value : gcd(value, interval_);
    if (interval_ < 2) {
      interval_ = 1;
      break;
    }
  }
  parents_.forEachFromLast([this](IWorkerManager& parent) { parent.workerChanged(this); });
}

}  // namespace quon
