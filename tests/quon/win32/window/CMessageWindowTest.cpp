#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/win32/window/CMessageWindow.h"
#include "quon/win32/window/CWindowTimer.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Strings.h"

namespace {

using quon::P;
using quon::win32::CMessageWindow;
using quon::win32::CWindowTimer;
using testing_support::CaseLabel;
using testing_support::pumpPending;
using testing_support::pumpUntil;

constexpr UINT kProbe = WM_USER + 7;

// A listener of every kind that writes its name into a shared log and runs
// an optional hook once per call.
class CLogListener : public quon::CObject,
                     public virtual CMessageWindow::IMessageListener,
                     public virtual CWindowTimer::ITimerListener,
                     public virtual quon::IObjectDestructListener {
 public:
  CLogListener(std::string name, std::vector<std::string>* log) : name_(name), log_(log) {}
  void onMessage(UINT message, WPARAM, LPARAM) override {
    if (message == kProbe) called();
  }
  void onTimer(CWindowTimer*) override { called(); }
  void onObjectDestruct(quon::IBase* object) override {
    destructed.push_back(object);
    called();
  }
  std::function<void()> hook;
  std::vector<quon::IBase*> destructed;

 private:
  void called() {
    log_->push_back(name_);
    // A copy: the hook may clear itself while it runs.
    if (std::function<void()> run = hook) run();
  }
  std::string name_;
  std::vector<std::string>* log_;
};

P<CLogListener> makeListener(const char* name, std::vector<std::string>* log) {
  return P<CLogListener>::adopt(new CLogListener(name, log));
}

TEST(CMessageWindowTest, TwoWindowsRegisterTheClassAgainAndBothWork) {
  std::vector<std::string> log;
  P<CLogListener> first = makeListener("first", &log);
  P<CLogListener> second = makeListener("second", &log);
  P<CMessageWindow> one = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
  P<CMessageWindow> two = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
  one->addMessageListener(first.get());
  two->addMessageListener(second.get());
  EXPECT_TRUE(IsWindow(one->getHandle()));
  EXPECT_FALSE(IsWindowVisible(one->getHandle()));
  one->postMessage(kProbe, 0, 0);
  two->postMessage(kProbe, 0, 0);
  ASSERT_TRUE(pumpUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  one->removeMessageListener(first.get());
  two->removeMessageListener(second.get());
}

TEST(CMessageWindowTest, DestructListenerToldOnceWithTheWindow) {
  std::vector<std::string> log;
  P<CLogListener> listener = makeListener("gone", &log);
  P<CMessageWindow> window = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
  HWND handle = window->getHandle();
  quon::IBase* identity = window.get();
  window->addDestructListener(listener.get());
  window = nullptr;
  EXPECT_EQ(log, std::vector<std::string>{"gone"});
  EXPECT_EQ(listener->destructed, std::vector<quon::IBase*>{identity});
  EXPECT_FALSE(IsWindow(handle));
}

// Listener walks over a message window's and a timer's lists, which go
// last to first and skip indexes past the current count.
struct WalkCase {
  const char* name;
  // Listener names added in order; the last one runs |change| when called.
  std::vector<const char*> listeners;
  // Given the listeners, the hook of the last one; it may add "late".
  std::function<void(std::vector<P<CLogListener>>&, const std::function<void(CLogListener*)>& add,
                     const std::function<void(CLogListener*)>& remove)>
      change;
  std::vector<std::string> expected;
};

std::vector<WalkCase> walkCases() {
  return {
      {"nothing changes", {"a", "b", "c"}, nullptr, {"c", "b", "a"}},
      {"the caller removes itself and one is added above",
       {"a", "b"},
       [](std::vector<P<CLogListener>>& all, auto add, auto remove) {
         remove(all[1].get());
         add(all.back().get());
       },
       {"b", "a"}},
      {"the caller removes itself and a lower one",
       {"a", "b", "c"},
       [](std::vector<P<CLogListener>>& all, auto, auto remove) {
         remove(all[2].get());
         remove(all[0].get());
       },
       {"c", "b"}},
  };
}

// Runs every walk case on |Target|: a message window told by a posted
// message, or a timer told by tick().
template <class Target>
void runWalkCases(const std::function<void(Target&, CLogListener*)>& add,
                  const std::function<void(Target&, CLogListener*)>& remove,
                  const std::function<void(Target&)>& notify,
                  const std::function<P<Target>()>& make) {
  int ran = 0;
  for (const WalkCase& walk : walkCases()) {
    CaseLabel label(walk.name);
    std::vector<std::string> log;
    P<Target> target = make();
    std::vector<P<CLogListener>> all;
    for (const char* name : walk.listeners) all.push_back(makeListener(name, &log));
    P<CLogListener> late = makeListener("late", &log);
    for (const P<CLogListener>& listener : all) add(*target, listener.get());
    all.push_back(late);
    if (walk.change) {
      CLogListener* caller = all[walk.listeners.size() - 1].get();
      caller->hook = [&, caller] {
        caller->hook = nullptr;
        walk.change(
            all, [&](CLogListener* listener) { add(*target, listener); },
            [&](CLogListener* listener) { remove(*target, listener); });
      };
    }
    notify(*target);
    EXPECT_EQ(log, walk.expected);
    for (const P<CLogListener>& listener : all) remove(*target, listener.get());
    ++ran;
  }
  EXPECT_GT(ran, 0);
}

TEST(CMessageWindowTest, NotificationWalksLastToFirstOverTheListenersOfItsStart) {
  runWalkCases<CMessageWindow>(
      [](CMessageWindow& window, CLogListener* listener) { window.addMessageListener(listener); },
      [](CMessageWindow& window, CLogListener* listener) {
        while (window.removeMessageListener(listener)) {
        }
      },
      [](CMessageWindow& window) {
        window.postMessage(kProbe, 0, 0);
        pumpPending();
      },
      [] { return P<CMessageWindow>::adopt(new CMessageWindow(nullptr)); });
}

TEST(CWindowTimerTest, TickWalksLastToFirstOverTheListenersOfItsStart) {
  runWalkCases<CWindowTimer>(
      [](CWindowTimer& timer, CLogListener* listener) { timer.addTimerListener(listener); },
      [](CWindowTimer& timer, CLogListener* listener) {
        while (timer.removeTimerListener(listener)) {
        }
      },
      [](CWindowTimer& timer) { timer.tick(); },
      [] { return P<CWindowTimer>::adopt(new CWindowTimer(nullptr, 0)); });
}

TEST(CWindowTimerTest, TicksThatPiledUpTellEachListenerOnce) {
  std::vector<std::string> log;
  P<CLogListener> a = makeListener("a", &log);
  P<CLogListener> b = makeListener("b", &log);
  // Long enough that no real tick comes during the test.
  P<CWindowTimer> timer = P<CWindowTimer>::adopt(new CWindowTimer(nullptr, 600000));
  timer->addTimerListener(a.get());
  timer->addTimerListener(b.get());
  timer->start();
  ASSERT_TRUE(timer->isRunning());
  for (int i = 0; i < 10; ++i) timer->postMessage(WM_TIMER, CWindowTimer::kTimerId, 0);
  pumpPending();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  timer->removeTimerListener(a.get());
  timer->removeTimerListener(b.get());
}

TEST(CWindowTimerTest, RealTicksArriveAndStopEndsThem) {
  std::vector<std::string> log;
  P<CLogListener> listener = makeListener("tick", &log);
  P<CWindowTimer> timer = P<CWindowTimer>::adopt(new CWindowTimer(nullptr, 20));
  timer->addTimerListener(listener.get());
  EXPECT_FALSE(timer->isRunning());
  timer->start();
  ASSERT_TRUE(pumpUntil([&] { return log.size() >= 3; }));
  timer->stop();
  EXPECT_FALSE(timer->isRunning());
  const std::size_t seen = log.size();
  timer->postMessage(WM_TIMER, CWindowTimer::kTimerId, 0);
  pumpPending();
  EXPECT_EQ(log.size(), seen);
  timer->removeTimerListener(listener.get());
}

TEST(CWindowTimerTest, NegativeIntervalIsRefusedAndChangesNothing) {
  P<CWindowTimer> timer = P<CWindowTimer>::adopt(new CWindowTimer(nullptr, 50));
  timer->start();
  timer->setInterval(0);
  EXPECT_EQ(timer->getInterval(), 0);
  EXPECT_TRUE(timer->isRunning());
  timer->setInterval(50);
  try {
    timer->setInterval(-1);
    ADD_FAILURE() << "no error";
  } catch (const quon::CInvalidArgError& error) {
    EXPECT_EQ(testing_support::wide(error.getArgument()), L"window timer intervals have to be >=0");
  }
  EXPECT_EQ(timer->getInterval(), 50);
  EXPECT_TRUE(timer->isRunning());
}

}  // namespace
