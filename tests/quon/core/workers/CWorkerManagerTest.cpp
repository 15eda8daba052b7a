#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/workers/CWorkerManager.h"

namespace {

using quon::CObject;
using quon::CWorkerManager;
using quon::IWorker;
using quon::IWorkerManager;
using quon::P;

// A worker with a fixed interval that records its calls in a shared log.
class CLoggingWorker : public CObject, public virtual IWorker {
 public:
  // The log is borrowed and must outlive the worker and its manager, because a manager being
  // destroyed still calls detachManager, which writes to it. The tests therefore declare the log
  // first.
  CLoggingWorker(std::string name, int interval, std::vector<std::string>* log)
      : name_(std::move(name)), interval_(interval), log_(log) {}

  // The name is logged before the callback runs, so whatever the callback causes appears behind it
  // in the log.
  void doWork() override {
    log_->push_back(name_);
    if (onWork_) onWork_();
  }
  std::int64_t getLastWorkTime() override { return 0; }
  // Counting the calls shows which workers a recomputation asked and where it stopped.
  int getInterval() override {
    ++intervalAsked_;
    return interval_;
  }
  void attachManager(IWorkerManager*) override { log_->push_back("attach " + name_); }
  void detachManager(IWorkerManager*) override { log_->push_back("detach " + name_); }

  int intervalAsked_ = 0;
  std::function<void()> onWork_;

 private:
  std::string name_;
  int interval_;
  std::vector<std::string>* log_;
};

// The worker comes back with a reference count of 1, held by the returned P; the count checks
// below rely on that.
P<CLoggingWorker> worker(const std::string& name, int interval, std::vector<std::string>* log) {
  return P<CLoggingWorker>::adopt(new CLoggingWorker(name, interval, log));
}

P<CWorkerManager> manager() { return P<CWorkerManager>::adopt(new CWorkerManager); }

// A manager that runs |onChanged| when a worker tells it of a change, after
// recomputing.
class CHookedManager : public CWorkerManager {
 public:
  void workerChanged(IWorker* worker) override {
    CWorkerManager::workerChanged(worker);
    if (onChanged) onChanged();
  }
  std::function<void()> onChanged;
};

TEST(WorkerManagerTest, IntervalIsTheGreatestCommonDivisorStoppingAtOne) {
  struct Case {
    const char* name;
    std::vector<int> intervals;
    int expected;
  };
  const Case cases[] = {
      {"100, 250, 0", {100, 250, 0}, 50},
      {"100, 150", {100, 150}, 50},
      {"6, 9", {6, 9}, 3},
      {"7, 9, then more", {7, 9, 12, 5}, 1},
      {"one worker", {40}, 40},
      {"only 0", {0, 0}, 0},
      {"none", {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    P<CWorkerManager> workers = manager();
    std::vector<P<CLoggingWorker>> added;
    for (int interval : c.intervals) {
      added.push_back(worker("w", interval, &log));
      workers->addOwnedWorker(added.back().get());
    }
    EXPECT_EQ(workers->getInterval(), c.expected) << c.name;
    if (c.expected == 1) {
      // Once at 1, the workers after 7 and 9 are not asked.
      for (size_t i = 2; i < added.size(); ++i) {
        EXPECT_EQ(added[i]->intervalAsked_, 0) << c.name << ", worker " << i;
      }
    }
  }
}

TEST(WorkerManagerTest, RegistrationTellsTheWorkerAndRecomputes) {
  std::vector<std::string> log;
  P<CWorkerManager> workers = manager();
  P<CLoggingWorker> a = worker("a", 20, &log);
  workers->addWorker(a.get());
  EXPECT_EQ(a->referenceCount(), 1) << "addWorker takes no reference";
  EXPECT_EQ(a->intervalAsked_, 1) << "recomputed before the worker is told";
  EXPECT_EQ(log, std::vector<std::string>{"attach a"});
  workers->removeWorker(a.get());
  EXPECT_EQ(log, (std::vector<std::string>{"attach a", "detach a"}));
  EXPECT_EQ(workers->getInterval(), 0);

  P<CLoggingWorker> b = worker("b", 20, &log);
  workers->addOwnedWorker(b.get());
  EXPECT_EQ(b->referenceCount(), 2) << "addOwnedWorker keeps a reference";
  workers = nullptr;
  EXPECT_EQ(b->referenceCount(), 1);
  EXPECT_EQ(log.back(), "detach b") << "a dying manager tells its workers";
}

TEST(WorkerManagerTest, AChildsChangeReachesItsParent) {
  std::vector<std::string> log;
  P<CWorkerManager> parent = manager();
  P<CWorkerManager> child = manager();
  P<CLoggingWorker> sibling = worker("sibling", 45, &log);
  parent->addOwnedWorker(sibling.get());
  parent->addWorker(child.get());
  EXPECT_EQ(parent->getInterval(), 45) << "a child without workers has interval 0";
  P<CLoggingWorker> thirty = worker("thirty", 30, &log);
  child->addOwnedWorker(thirty.get());
  EXPECT_EQ(child->getInterval(), 30);
  EXPECT_EQ(parent->getInterval(), 15);
  parent->removeWorker(child.get());
  EXPECT_EQ(parent->getInterval(), 45);
  child->removeWorker(thirty.get());  // no parent left to tell
  EXPECT_EQ(parent->getInterval(), 45);
}

TEST(WorkerManagerTest, ChangeStillReachesTheParentsLeftWhenOneDropsTwo) {
  std::vector<std::string> log;
  P<CWorkerManager> first = manager();
  P<CWorkerManager> second = manager();
  P<CHookedManager> third = P<CHookedManager>::adopt(new CHookedManager);
  P<CWorkerManager> child = manager();
  for (CWorkerManager* parent :
       {first.get(), second.get(), static_cast<CWorkerManager*>(third.get())}) {
    parent->addWorker(child.get());
  }
  // Told first, the last parent removes the child from itself and from the
  // parent before it: the walk goes on below the new count.
  third->onChanged = [&] {
    third->removeWorker(child.get());
    second->removeWorker(child.get());
  };
  P<CLoggingWorker> thirty = worker("thirty", 30, &log);
  child->addOwnedWorker(thirty.get());
  EXPECT_EQ(first->getInterval(), 30);
  EXPECT_EQ(second->getInterval(), 0);
  EXPECT_EQ(third->getInterval(), 0);
  first->removeWorker(child.get());
}

TEST(WorkerManagerTest, APassCallsEveryWorkerOnceFromTheLast) {
  std::vector<std::string> log;
  P<CWorkerManager> workers = manager();
  P<CLoggingWorker> a = worker("a", 0, &log);
  P<CLoggingWorker> b = worker("b", 0, &log);
  P<CLoggingWorker> c = worker("c", 0, &log);
  P<CLoggingWorker> d = worker("d", 0, &log);
  for (CLoggingWorker* w : {a.get(), b.get(), c.get(), d.get()}) workers->addOwnedWorker(w);
  c->onWork_ = [&] { workers->removeWorker(c.get()); };
  log.clear();
  EXPECT_EQ(workers->getLastWorkTime(), 0);
  workers->doWork();
  EXPECT_EQ(log, (std::vector<std::string>{"d", "c", "detach c", "b", "a"}));
  EXPECT_GT(workers->getLastWorkTime(), 0);
  log.clear();
  workers->doWork();
  EXPECT_EQ(log, (std::vector<std::string>{"d", "b", "a"}));
}

TEST(WorkerManagerTest, AManagerDestroyedInItsParentLeavesNoEntryBehind) {
  std::vector<std::string> log;
  P<CWorkerManager> parent = manager();
  P<CLoggingWorker> a = worker("a", 40, &log);
  parent->addOwnedWorker(a.get());
  {
    P<CWorkerManager> child = manager();
    P<CLoggingWorker> six = worker("six", 6, &log);
    child->addOwnedWorker(six.get());
    parent->addWorker(child.get());  // uncounted
    EXPECT_EQ(parent->getInterval(), 2);
  }
  EXPECT_EQ(parent->getInterval(), 40) << "the parent recomputed without the child";
  log.clear();
  parent->doWork();  // would call the freed child
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

}  // namespace
