#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "quon/core/CThreadLocalStorage.h"
#include "quon/core/CurrentThread.h"
#include "quon/core/P.h"
#include "quon/core/PFrail.h"
#include "quon/core/errors/CError.h"
#include "quon/core/internal/OverrideForTesting.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/thread/ThreadCalls.h"
#include "quon/win32/thread/ThreadManager.h"
#include "tests/quon/win32/Win32TestChild.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"

namespace {

using quon::CError;
using quon::getThreadManager;
using quon::IBase;
using quon::IThread;
using quon::P;
using quon::PFrail;
using quon::ThreadStart;
using quon::internal::OverrideForTesting;
using quon::win32::internal::ThreadCalls;
using testing_support::CTracked;
using testing_support::OwnedHandle;
using testing_support::wide;

struct SleepCall {
  DWORD milliseconds;
  BOOL alertable;
};
// Shared by the tests that record sleeps, because the table takes a plain function pointer that
// cannot carry state. Each of them clears it first.
std::vector<SleepCall> sleepCalls;

// Returns at once, so no time passes; 0 is what SleepEx returns when the interval has run out.
DWORD WINAPI recordSleep(DWORD milliseconds, BOOL alertable) {
  sleepCalls.push_back({milliseconds, alertable});
  return 0;
}

TEST(ThreadManagerTest, SleepsThroughSleepExNotAlertable) {
  ThreadCalls calls = ThreadCalls::current();
  calls.sleepEx = &recordSleep;
  sleepCalls.clear();
  {
    OverrideForTesting<ThreadCalls> replaced(calls);
    getThreadManager()->yield(false);
    getThreadManager()->yield(true);
    getThreadManager()->sleep(7);
  }
  ASSERT_EQ(sleepCalls.size(), 3u);
  const DWORD expected[] = {0, 1, 7};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sleepCalls[i].milliseconds, expected[i]) << "call " << i;
    EXPECT_EQ(sleepCalls[i].alertable, FALSE) << "call " << i;
  }
}

TEST(ThreadManagerTest, CurrentThreadIdIsTheSystemId) {
  EXPECT_EQ(getThreadManager()->getCurrentThreadId(), GetCurrentThreadId());
}

// The core's waiting loops and stream copies sleep through the manager.
TEST(ThreadManagerTest, TheCoreSleepsThroughIt) {
  ThreadCalls calls = ThreadCalls::current();
  calls.sleepEx = &recordSleep;
  sleepCalls.clear();
  {
    OverrideForTesting<ThreadCalls> replaced(calls);
    quon::internal::sleepOneMillisecond();
    quon::internal::sleepMilliseconds(100);
  }
  ASSERT_EQ(sleepCalls.size(), 2u);
  EXPECT_EQ(sleepCalls[0].milliseconds, 1u);
  EXPECT_EQ(sleepCalls[1].milliseconds, 100u);
}

// A thread body that waits for |go|, then records that it ran.
struct Gate {
  const OwnedHandle go{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::atomic<bool> ran{false};

  // Called by each body first: a test that dropped the thread objects can
  // still wait for the threads' end.
  void enter() {
    HANDLE self = nullptr;
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self,
                    SYNCHRONIZE, FALSE, 0);
    std::lock_guard<std::mutex> hold(lock);
    threads.emplace_back(self);
  }
  size_t entered() {
    std::lock_guard<std::mutex> hold(lock);
    return threads.size();
  }
  // Whether every thread that entered has ended within |milliseconds|.
  bool threadsEnded(DWORD milliseconds) {
    std::lock_guard<std::mutex> hold(lock);
    for (const OwnedHandle& thread : threads) {
      if (!thread || WaitForSingleObject(thread.get(), milliseconds) != WAIT_OBJECT_0) return false;
    }
    return true;
  }

  std::mutex lock;
  std::vector<OwnedHandle> threads;
};

void waitThenRun(void* argument) {
  Gate* gate = static_cast<Gate*>(argument);
  gate->enter();
  WaitForSingleObject(gate->go.get(), 10000);
  gate->ran = true;
}

// Polls about every 10 ms for some 10 seconds and checks once more after the last sleep. It suits
// outcomes that no handle signals, such as the destruction of an object.
bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 1000; ++i) {
    if (condition()) return true;
    Sleep(10);
  }
  return condition();
}

TEST(ThreadTest, RunsAndDiesAfterItsCallerDroppedIt) {
  std::atomic<int> destroyed(0);
  P<CTracked> counted = P<CTracked>::adopt(new CTracked(&destroyed));
  std::atomic<int> uncountedDestroyed(0);
  P<CTracked> uncounted = P<CTracked>::adopt(new CTracked(&uncountedDestroyed));
  Gate gate;
  getThreadManager()->createThread(
      ThreadStart{PFrail<IBase>(counted.get(), true), &waitThenRun, &gate});
  getThreadManager()->createThread(
      ThreadStart{PFrail<IBase>(uncounted.get(), false), &waitThenRun, &gate});
  counted = nullptr;  // now only the first thread object holds it
  EXPECT_EQ(destroyed, 0) << "the thread object keeps a counted keep-alive object";
  EXPECT_TRUE(eventually([&] { return gate.entered() == 2; }));
  SetEvent(gate.go.get());
  EXPECT_TRUE(eventually([&] { return destroyed == 1; }))
      << "the thread object did not go when its thread ended";
  EXPECT_TRUE(gate.ran);
  // The threads end just after they let go of their objects.
  EXPECT_TRUE(gate.threadsEnded(10000));
  EXPECT_EQ(uncountedDestroyed, 0);
  EXPECT_EQ(uncounted->referenceCount(), 1) << "an uncounted keep-alive object is not referenced";
}

TEST(ThreadTest, JoinMayBeCalledAgainAndAfterTheEnd) {
  Gate gate;
  P<IThread> thread = getThreadManager()->createThread(ThreadStart{{}, &waitThenRun, &gate});
  SetEvent(gate.go.get());
  bool finished = testing_support::finishesWithin(10000, [&] {
    thread->join();
    thread->join();
    Sleep(50);
    thread->join();
  });
  EXPECT_TRUE(finished);
  EXPECT_TRUE(gate.ran);
}

struct PriorityProbe {
  const OwnedHandle go{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  int seen = 99;
};

void readOwnPriority(void* argument) {
  PriorityProbe* probe = static_cast<PriorityProbe*>(argument);
  WaitForSingleObject(probe->go.get(), 10000);
  probe->seen = GetThreadPriority(GetCurrentThread());
}

TEST(ThreadTest, SetPriorityMapsTheSevenSteps) {
  struct Case {
    int step;
    int priority;
  };
  const Case cases[] = {{0, THREAD_PRIORITY_IDLE},          {1, THREAD_PRIORITY_LOWEST},
                        {2, THREAD_PRIORITY_BELOW_NORMAL},  {3, THREAD_PRIORITY_NORMAL},
                        {4, THREAD_PRIORITY_ABOVE_NORMAL},  {5, THREAD_PRIORITY_HIGHEST},
                        {6, THREAD_PRIORITY_TIME_CRITICAL}, {7, THREAD_PRIORITY_NORMAL},
                        {-1, THREAD_PRIORITY_NORMAL}};
  for (const Case& c : cases) {
    PriorityProbe probe;
    P<IThread> thread = getThreadManager()->createThread(ThreadStart{{}, &readOwnPriority, &probe});
    thread->setPriority(c.step);
    SetEvent(probe.go.get());
    thread->join();
    EXPECT_EQ(probe.seen, c.priority) << "step " << c.step;
  }
}

struct LocalSlot {
  P<quon::CThreadLocalStorage> slot =
      P<quon::CThreadLocalStorage>::adopt(new quon::CThreadLocalStorage);
  std::atomic<int> destroyed{0};
};

// The local pointer goes when the function returns, so from then on only the slot holds the
// object.
void setTrackedInSlot(void* argument) {
  LocalSlot* local = static_cast<LocalSlot*>(argument);
  P<CTracked> tracked = P<CTracked>::adopt(new CTracked(&local->destroyed));
  local->slot->setObject(tracked.get());
}

TEST(ThreadTest, ReleasesItsThreadLocalObjectsWhenItsFunctionReturns) {
  LocalSlot local;
  P<IThread> thread = getThreadManager()->createThread(ThreadStart{{}, &setTrackedInSlot, &local});
  thread->join();
  EXPECT_EQ(local.destroyed, 1);
}

DWORD startError = 0;
std::uintptr_t failToStartWithError(void*, unsigned, ThreadCalls::ThreadProcedure, void*, unsigned,
                                    unsigned*) {
  SetLastError(startError);
  return 0;
}

void neverRuns(void*) { ADD_FAILURE() << "a thread that failed to start ran"; }

TEST(ThreadTest, AFailedStartRaisesAndLetsGoOfTheKeepAliveObject) {
  struct Case {
    DWORD code;
    std::wstring description;
  };
  const Case cases[] = {
      {0, L"Error creating thread."},
      {8, L"Error creating thread (" + wide(quon::win32::getSystemErrorText(8)) + L")."},
  };
  for (const Case& c : cases) {
    std::atomic<int> destroyed(0);
    P<CTracked> keepAlive = P<CTracked>::adopt(new CTracked(&destroyed));
    ThreadCalls calls = ThreadCalls::current();
    calls.beginThread = &failToStartWithError;
    startError = c.code;
    OverrideForTesting<ThreadCalls> replaced(calls);
    try {
      getThreadManager()->createThread(
          ThreadStart{PFrail<IBase>(keepAlive.get(), true), &neverRuns, nullptr});
      ADD_FAILURE() << "code " << c.code << ": no error";
    } catch (const CError& error) {
      EXPECT_EQ(wide(error.getDescription()), c.description) << "code " << c.code;
    }
    EXPECT_EQ(keepAlive->referenceCount(), 1) << "code " << c.code;
  }
}

// After the thread manager's release at exit, reading the thread id for a
// new thread-local entry asks the system instead of the released holder.
TEST(ThreadManagerTest, ServesTheCoreAfterItsReleaseAtExit) {
  testing_support::TestFolder folder;
  EXPECT_EQ(
      testing_support::runChildAs(folder, L"quon_exit_thread_local", L"", L"exit-thread-local"), 0);
}

}  // namespace
