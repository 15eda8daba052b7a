#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/errors/CError.h"
#include "quon/core/workers/CWorkerManager.h"
#include "quon/core/workers/IAction.h"
#include "quon/core/workers/IWorkLoopListener.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/system/IdleCallbackNode.h"
#include "quon/win32/time/TimeManager.h"
#include "quon/win32/window/CMessageWindow.h"
#include "quon/win32/window/CWindowTimer.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Processes.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::CMessageWindow;
using quon::win32::CSystem;
using quon::win32::CWindowTimer;
using testing_support::CaseLabel;
using testing_support::finishesWithin;
using testing_support::pumpPending;
using testing_support::pumpUntil;

using Log = std::vector<std::string>;

P<CSystem> makeSystem() { return P<CSystem>::adopt(new CSystem); }

// A worker with a fixed interval whose pass runs |body|; it counts how
// deep its passes nest.
class CTestWorker : public quon::CObject, public virtual quon::IWorker {
 public:
  CTestWorker(int interval, std::function<void()> body)
      : interval_(interval), body_(std::move(body)) {}
  // Counts the pass before running the body, so a pass whose body throws is still counted. If a
  // body let the system start this worker again, depth would reach 2 and deepest would keep that
  // value after both passes had returned.
  void doWork() override {
    ++depth;
    if (depth > deepest) deepest = depth;
    ++passes;
    threads.push_back(GetCurrentThreadId());
    // Lowers the depth in a destructor, so that it also happens when the body throws.
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth};
    if (body_) body_();
  }
  std::int64_t getLastWorkTime() override { return 0; }
  int getInterval() override { return interval_; }
  void attachManager(quon::IWorkerManager*) override {}
  void detachManager(quon::IWorkerManager*) override {}

  int depth = 0;
  int deepest = 0;
  // Atomic because a test may poll it while the loop runs the worker on another thread. The other
  // records are plain and may be read from a second thread only after the loop's thread has been
  // joined.
  std::atomic<int> passes{0};
  std::vector<DWORD> threads;

 private:
  int interval_;
  std::function<void()> body_;
};

P<CTestWorker> makeWorker(int interval, std::function<void()> body = nullptr) {
  return P<CTestWorker>::adopt(new CTestWorker(interval, std::move(body)));
}

class CTestAction : public quon::CObject, public virtual quon::IAction {
 public:
  explicit CTestAction(std::function<void()> body) : body_(std::move(body)) {}
  // The body is called without a check, so an action needs a non-empty one, unlike a worker.
  void run() override { body_(); }

 private:
  std::function<void()> body_;
};

P<CTestAction> makeAction(std::function<void()> body) {
  return P<CTestAction>::adopt(new CTestAction(std::move(body)));
}

class CIdleCounter : public quon::CObject, public virtual quon::IWorkLoopListener {
 public:
  void onIdle() override { ++calls; }
  std::atomic<int> calls{0};
};

// Runs |body| for each |message| that its window gets.
class CMessageCall : public quon::CObject, public virtual CMessageWindow::IMessageListener {
 public:
  CMessageCall(UINT message, std::function<void()> body)
      : message_(message), body_(std::move(body)) {}
  void onMessage(UINT message, WPARAM, LPARAM) override {
    if (message == message_) body_();
  }

 private:
  UINT message_;
  std::function<void()> body_;
};

// Links an idle callback into |system|'s list for the scope.
class ScopedIdleCallback {
 public:
  // Keeps the address of the list's head pointer, not its value, because the destructor may have
  // to change the head itself. The system must therefore outlive this object; the tests declare it
  // first.
  ScopedIdleCallback(CSystem& system, std::function<void()> body)
      : head_(system.getCallbackList()), body_(std::move(body)) {
    // The new node goes in front and points on to the former head, so callbacks already linked
    // stay in the list.
    node_ = new quon::IdleCallbackNode{nullptr, false, &ScopedIdleCallback::call, this, *head_};
    *head_ = node_;
  }
  ~ScopedIdleCallback() {
    // Walks the links rather than the nodes, so that unlinking the first node and one further down
    // are the same assignment. The node need not still be the head: another callback may have been
    // linked in front of it.
    for (quon::IdleCallbackNode** link = head_; *link; link = &(*link)->next) {
      if (*link == node_) {
        *link = node_->next;
        break;
      }
    }
    delete node_;
  }
  int calls = 0;

 private:
  // The node holds a plain function pointer, so the object comes back through the untyped
  // argument.
  static void call(void* self) {
    auto* callback = static_cast<ScopedIdleCallback*>(self);
    ++callback->calls;
    callback->body_();
  }
  quon::IdleCallbackNode** head_;
  quon::IdleCallbackNode* node_;
  std::function<void()> body_;
};

// Puts the system's timer out of the way: one tick in 100 s.
P<CTestWorker> slowTimer(CSystem& system) {
  P<CTestWorker> slow = makeWorker(100000);
  system.addWorker(slow.get());
  // Needed because adding a worker directly does not retime the timer; without this call it would
  // go on ticking every 100 ms. The caller removes the worker at the end of the test.
  system.workerChanged(slow.get());
  return slow;
}

TEST(CSystemLoopTest, TimerIntervalFollowsTheWorkersWhenTheyChange) {
  struct Case {
    const char* name;
    int workerInterval;
    int timerInterval;
  };
  const Case cases[] = {
      {"no periodic work", 0, 100},
      {"5 ms", 5, 20},
      {"19 ms", 19, 20},
      {"250 ms", 250, 250},
  };
  int ran = 0;
  for (const Case& test : cases) {
    CaseLabel label(test.name);
    P<CSystem> system = makeSystem();
    P<CTestWorker> worker = makeWorker(test.workerInterval);
    system->addWorker(worker.get());
    system->workerChanged(worker.get());
    EXPECT_EQ(system->getTimerInterval(), test.timerInterval);
    system->removeWorker(worker.get());
    ++ran;
  }
  EXPECT_EQ(ran, 4);
}

TEST(CSystemLoopTest, ChangeBelowAChildManagerRetimesAddingDoesNot) {
  P<CSystem> system = makeSystem();
  P<CTestWorker> direct = makeWorker(30);
  // The new worker counts in getInterval() at once, but the timer keeps its 100 ms until a change
  // is reported.
  system->addWorker(direct.get());
  EXPECT_EQ(system->getInterval(), 30);
  EXPECT_EQ(system->getTimerInterval(), 100);
  system->removeWorker(direct.get());

  P<quon::CWorkerManager> child = P<quon::CWorkerManager>::adopt(new quon::CWorkerManager);
  system->addWorker(child.get());
  P<CTestWorker> below = makeWorker(30);
  // No workerChanged() call here: adding below a child manager reaches the system as a change of
  // the child, and that sets the timer to 30.
  child->addWorker(below.get());
  EXPECT_EQ(system->getTimerInterval(), 30);
  child->removeWorker(below.get());
  system->removeWorker(child.get());
}

TEST(CSystemLoopTest, ChangeFromAnotherThreadRetimesTheOwnersTimer) {
  P<CSystem> system = makeSystem();
  P<CTestWorker> slow = slowTimer(*system);
  P<CTestWorker> fast = makeWorker(20);
  system->addWorker(fast.get());
  // The timer belongs to this thread, while the change is reported on another one. The new
  // interval can therefore take effect while this thread pumps.
  std::thread changer([&] { system->workerChanged(fast.get()); });
  changer.join();
  // At the slow worker's interval, ticks are 100 s apart, so three passes in a short wait show
  // that the timer really runs faster, not just that the number was stored.
  ASSERT_TRUE(pumpUntil([&] { return fast->passes >= 3; }));
  EXPECT_EQ(system->getTimerInterval(), 20);
  system->removeWorker(fast.get());
  system->removeWorker(slow.get());
}

TEST(CSystemLoopTest, OneStepRunsWorkersDrainActionsThenIdleCallbacks) {
  P<CSystem> system = makeSystem();
  P<CTestWorker> slow = slowTimer(*system);
  Log log;
  P<CTestWorker> first = makeWorker(0, [&] { log.push_back("worker 1"); });
  P<CTestWorker> second = makeWorker(0, [&] { log.push_back("worker 2"); });
  system->addWorker(first.get());
  system->addWorker(second.get());
  P<CMessageWindow> window = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
  P<CMessageCall> messages =
      P<CMessageCall>::adopt(new CMessageCall(WM_USER + 5, [&] { log.push_back("message"); }));
  window->addMessageListener(messages.get());
  pumpPending();
  window->postMessage(WM_USER + 5, 0, 0);
  P<CTestAction> third = makeAction([&] { log.push_back("action 3"); });
  P<CTestAction> one = makeAction([&] { log.push_back("action 1"); });
  P<CTestAction> two = makeAction([&] {
    log.push_back("action 2");
    system->postAction(third.get());
  });
  system->postAction(one.get());
  system->postAction(two.get());
  ScopedIdleCallback idle(*system, [&] { log.push_back("idle"); });
  system->doWork();
  EXPECT_EQ(log,
            (Log{"worker 2", "worker 1", "message", "action 1", "action 2", "action 3", "idle"}));
  window->removeMessageListener(messages.get());
  system->removeWorker(first.get());
  system->removeWorker(second.get());
  system->removeWorker(slow.get());
}

TEST(CSystemLoopTest, StepThatHandledNothingCallsNoIdleCallback) {
  P<CSystem> system = makeSystem();
  system->resetMessageWindow(false);
  ScopedIdleCallback idle(*system, [] {});
  // Empties the queue first, since a message found during the step would count as something
  // handled.
  pumpPending();
  system->doWork();
  EXPECT_EQ(idle.calls, 0);
}

TEST(CSystemLoopTest, WorkerErrorLeavesTheStepAndTheMutexFree) {
  P<CSystem> system = makeSystem();
  P<CTestWorker> slow = slowTimer(*system);
  P<CTestWorker> failing = makeWorker(0, [] { throw quon::CError("worker failed", String()); });
  system->addWorker(failing.get());
  int actions = 0;
  P<CTestAction> action = makeAction([&] { ++actions; });
  system->postAction(action.get());
  EXPECT_THROW(system->doWork(), quon::CError);
  EXPECT_TRUE(finishesWithin(5000, [system] { system->isQuitRequested(); }));
  EXPECT_EQ(actions, 0);
  system->removeWorker(failing.get());
  system->doWork();
  EXPECT_EQ(actions, 1);
  system->removeWorker(slow.get());
}

TEST(CSystemLoopTest, WorkersChangeFromAnotherThreadDuringAPass) {
  // The pass holds the system mutex between the workers' calls only, so
  // another thread can remove the running worker meanwhile; the pass goes
  // on with the others, and records the work time again once it is over.
  P<CSystem> system = makeSystem();
  P<CTestWorker> slow = slowTimer(*system);
  P<CTestWorker> first = makeWorker(0, nullptr);
  std::int64_t seenInside = 0;
  P<CTestWorker> second = makeWorker(0, [&] {
    EXPECT_TRUE(finishesWithin(5000, [&] { system->removeWorker(second.get()); }));
    Sleep(20);
    seenInside = quon::getTimeManager()->nowMillis();
  });
  system->addWorker(first.get());
  system->addWorker(second.get());
  system->doWork();
  EXPECT_EQ(second->passes, 1);
  EXPECT_EQ(first->passes, 1);
  EXPECT_GE(system->getLastWorkTime(), seenInside);
  system->removeWorker(first.get());
  system->removeWorker(slow.get());
}

TEST(CSystemLoopTest, WorkTimeIsTakenAgainAfterTheMessageDrain) {
  P<CSystem> system = makeSystem();
  P<CTestWorker> slow = slowTimer(*system);
  pumpPending();
  P<CMessageWindow> window = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
  std::int64_t handledAt = 0;
  P<CMessageCall> slowMessage = P<CMessageCall>::adopt(new CMessageCall(WM_USER + 6, [&] {
    Sleep(40);
    handledAt = quon::getTimeManager()->nowMillis();
  }));
  window->addMessageListener(slowMessage.get());
  window->postMessage(WM_USER + 6, 0, 0);
  system->doWork();
  ASSERT_NE(handledAt, 0);
  EXPECT_GE(system->getLastWorkTime(), handledAt);
  window->removeMessageListener(slowMessage.get());
  system->removeWorker(slow.get());
}

TEST(CSystemLoopTest, MainLoopRunsIdleWorkOnceThenWaits) {
  P<CSystem> system = makeSystem();
  P<CTestWorker> slow = slowTimer(*system);
  pumpPending();
  P<CIdleCounter> listener = P<CIdleCounter>::adopt(new CIdleCounter);
  system->addWorkLoopListener(listener.get());
  std::atomic<int> callbacks{0};
  ScopedIdleCallback idle(*system, [&] { ++callbacks; });
  std::atomic<int> seenBeforeQuit{-1};
  std::thread quitter([&] {
    // Waits at most 10 s for the first callback, so that without one the loop is still told to
    // quit and the test fails instead of hanging.
    for (int i = 0; i < 1000 && callbacks == 0; ++i) Sleep(10);
    // Gives a loop that does not wait the time to run its idle work again. The count is then read
    // before quit(), so that waking the loop to end it cannot add to it.
    Sleep(300);
    seenBeforeQuit = callbacks.load();
    system->quit();
  });
  system->runMainLoop();
  quitter.join();
  EXPECT_EQ(seenBeforeQuit, 1);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_TRUE(system->isQuitRequested());
  system->removeWorkLoopListener(listener.get());
  system->removeWorker(slow.get());
}

TEST(CSystemLoopTest, LoopEndsOnQuitFromAnotherThreadOrOnWmQuit) {
  struct Case {
    const char* name;
    std::function<void(CSystem&, DWORD loopThread)> end;
  };
  const Case cases[] = {
      {"quit from another thread", [](CSystem& system, DWORD) { system.quit(); }},
      {"WM_QUIT posted to the loop's thread",
       [](CSystem&, DWORD loopThread) { PostThreadMessageW(loopThread, WM_QUIT, 3, 0); }},
  };
  int ran = 0;
  for (const Case& test : cases) {
    CaseLabel label(test.name);
    P<CSystem> system = makeSystem();
    P<CTestWorker> slow = slowTimer(*system);
    const DWORD loopThread = GetCurrentThreadId();
    std::thread ender([&] {
      Sleep(200);
      test.end(*system, loopThread);
    });
    system->runMainLoop();
    ender.join();
    EXPECT_TRUE(system->isQuitRequested());
    // Once asked, the loop returns at once.
    system->runMainLoop();
    system->removeWorker(slow.get());
    ++ran;
  }
  EXPECT_EQ(ran, 2);
}

TEST(CSystemLoopTest, TicksDuringAStepAreDroppedNotNested) {
  struct Case {
    const char* name;
    // Run inside the worker's pass.
    std::function<void(HWND timerWindow)> during;
  };
  const Case cases[] = {
      {"ticks posted, found by the step's drain",
       [](HWND timerWindow) {
         for (int i = 0; i < 10; ++i) {
           PostMessageW(timerWindow, WM_TIMER, CWindowTimer::kTimerId, 0);
         }
       }},
      {"ticks dispatched by the worker's own loop",
       [](HWND timerWindow) {
         for (int i = 0; i < 10; ++i) {
           PostMessageW(timerWindow, WM_TIMER, CWindowTimer::kTimerId, 0);
           pumpPending();
         }
       }},
  };
  int ran = 0;
  for (const Case& test : cases) {
    CaseLabel label(test.name);
    P<CSystem> system = makeSystem();
    P<CTestWorker> slow = slowTimer(*system);
    const HWND timerWindow = system->getTimerWindowHandle();
    P<CTestWorker> worker = makeWorker(0, [&] { test.during(timerWindow); });
    system->addWorker(worker.get());
    // The step itself comes as a tick too.
    PostMessageW(timerWindow, WM_TIMER, CWindowTimer::kTimerId, 0);
    pumpPending();
    EXPECT_EQ(worker->passes, 1);
    EXPECT_EQ(worker->deepest, 1);
    EXPECT_EQ(worker->depth, 0);
    system->removeWorker(worker.get());
    system->removeWorker(slow.get());
    ++ran;
  }
  EXPECT_EQ(ran, 2);
}

TEST(CSystemLoopTest, RenewedOnAnotherThreadTheLoopMovesThere) {
  P<CSystem> system = makeSystem();
  const HWND oldWindow = system->getMessageWindowHandle();
  const HWND oldTimer = system->getTimerWindowHandle();
  P<CTestWorker> worker = makeWorker(20);
  system->addWorker(worker.get());
  system->workerChanged(worker.get());
  std::atomic<DWORD> loopThread{0};
  std::atomic<bool> loopEnded{false};
  std::thread owner([&] {
    system->resetMessageWindow(true);
    loopThread = GetCurrentThreadId();
    system->runMainLoop();
    loopEnded = true;
  });
  // No pumping here until the windows have moved: a tick of the old timer
  // would run the step on this thread.
  ASSERT_TRUE(finishesWithin(10000, [&] {
    while (loopThread == 0) Sleep(5);
  }));
  // The first thread goes on pumping: the old windows get their close
  // there, and their ticks call nothing.
  ASSERT_TRUE(pumpUntil([&] {
    return loopThread != 0 && !IsWindow(oldWindow) && !IsWindow(oldTimer) && worker->passes >= 3;
  }));
  system->quit();
  owner.join();
  EXPECT_TRUE(loopEnded);
  for (DWORD thread : worker->threads) EXPECT_EQ(thread, loopThread.load());
  pumpPending();
  system->removeWorker(worker.get());
}

}  // namespace
