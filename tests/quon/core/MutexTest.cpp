#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "quon/core/IMutex.h"
#include "quon/core/Mutex.h"
#include "quon/core/MutexFactory.h"
#include "quon/core/MutexLock.h"
#include "quon/core/P.h"
#include "quon/core/errors/CException.h"
#include "quon/text/String.h"
#include "quon/win32/thread/CGlobalMutexImpl.h"
#include "quon/win32/thread/CMutexImpl.h"
#include "tests/quon/core/TestChild.h"
#include "tests/support/Owners.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"

namespace {

using quon::IMutex;
using quon::MutexLock;
using quon::P;
using quon::String;

// Whether another thread can take |mutex| at this moment.
bool freeForOtherThread(IMutex* mutex) {
  bool taken = false;
  // The join makes the plain bool safe to read afterwards. The unlock has to happen on this same
  // thread, since the thread that took the mutex owns it.
  std::thread([&] {
    taken = mutex->tryLock(0);
    if (taken) mutex->unlock();
  }).join();
  return taken;
}

struct MutexKind {
  const char* name;
  // Makes a new mutex on each call; the named kind asks for a new name as well, so one test's
  // mutex does not stand in another's way.
  std::function<P<IMutex>()> make;
};

const MutexKind kMutexKinds[] = {
    {"critical section", [] { return quon::createMutex(); }},
    {"named kernel mutex",
     [] {
       return quon::getMutexFactory()->createGlobalMutex(
           String::copyWide(testing_support::uniqueName(L"kind").c_str()));
     }},
};

TEST(MutexesTest, AreReentrantForTheirOwner) {
  for (const MutexKind& kind : kMutexKinds) {
    P<IMutex> mutex = kind.make();
    mutex->lock();
    EXPECT_TRUE(mutex->tryLock(0)) << kind.name;
    mutex->lock();
    mutex->unlock();
    mutex->unlock();
    EXPECT_FALSE(freeForOtherThread(mutex.get())) << kind.name << ": still held once";
    mutex->unlock();
    EXPECT_TRUE(freeForOtherThread(mutex.get())) << kind.name;
  }
}

TEST(MutexesTest, ExcludeEachOtherAcrossThreads) {
  for (const MutexKind& kind : kMutexKinds) {
    P<IMutex> mutex = kind.make();
    int counter = 0;  // guarded by |mutex|, deliberately not atomic
    testing_support::runTogether(6, [&](int) {
      for (int i = 0; i < 2000; ++i) {
        MutexLock lock(mutex);
        int seen = counter;
        if (i % 100 == 0) SwitchToThread();
        counter = seen + 1;
      }
    });
    EXPECT_EQ(counter, 6 * 2000) << kind.name;
  }
}

// Records the calls it gets.
class CRecordingMutex : public quon::CObject, public virtual IMutex {
 public:
  void lock() override { calls += "L"; }
  void unlock() override { calls += "U"; }
  // Leaves no mark in calls, so a lock taken by this route would show up as a missing "L".
  bool tryLock(std::uint32_t) override { return true; }
  std::string calls;
};

TEST(MutexLockTest, UnlocksWhenAnExceptionLeavesTheScope) {
  P<CRecordingMutex> mutex = P<CRecordingMutex>::adopt(new CRecordingMutex);
  EXPECT_THROW(
      {
        MutexLock lock(mutex.get());
        EXPECT_EQ(mutex->calls, "L");
        throw std::runtime_error("unwind");
      },
      std::runtime_error);
  EXPECT_EQ(mutex->calls, "LU");
}

TEST(MutexLockTest, KeepsTheMutexAliveForItsScope) {
  P<CRecordingMutex> mutex = P<CRecordingMutex>::adopt(new CRecordingMutex);
  CRecordingMutex* raw = mutex.get();
  {
    // The pointer and Mutex built here are temporaries that end with the statement, so the lock
    // needs a reference of its own.
    MutexLock lock(quon::Mutex(P<IMutex>(mutex.get())));
    mutex = nullptr;  // the lock holds the last reference now
    // Reading through the raw pointer is valid only because the lock still holds the object.
    EXPECT_EQ(raw->referenceCount(), 1);
  }
}

class GlobalMutexTest : public ::testing::Test {
 protected:
  GlobalMutexTest()
      : nameText_(testing_support::uniqueName(L"global")),
        name_(String::copyWide(nameText_.c_str())) {}
  P<IMutex> open() { return quon::getMutexFactory()->createGlobalMutex(name_); }
  std::wstring nameText_;
  String name_;
};

using testing_support::wide;

TEST_F(GlobalMutexTest, NameTakenByAnotherKindOfObjectRaises) {
  const testing_support::OwnedHandle event(CreateEventW(nullptr, TRUE, FALSE, nameText_.c_str()));
  ASSERT_NE(event, nullptr);
  try {
    open();
    ADD_FAILURE() << "no error raised";
  } catch (const quon::CException& error) {
    EXPECT_EQ(wide(error.getDescription()), L"Error createing global mutex " + nameText_);
    EXPECT_TRUE(error.getName()->isNull());
  }
}

TEST_F(GlobalMutexTest, TwoObjectsOfOneNameExcludeEachOther) {
  P<IMutex> mine = open();
  P<IMutex> theirs = open();
  mine->lock();
  // Starts as true, so that the check fails unless the thread really stores a refusal.
  bool gotIt = true;
  std::thread([&] { gotIt = theirs->tryLock(0); }).join();
  EXPECT_FALSE(gotIt);
  std::thread([&] { gotIt = theirs->tryLock(50); }).join();
  EXPECT_FALSE(gotIt) << "a bounded wait gives up as well";
  mine->unlock();
  std::thread([&] {
    theirs->lock();
    theirs->unlock();
  }).join();
}

TEST_F(GlobalMutexTest, TryLockWaitsForARelease) {
  P<IMutex> mine = open();
  mine->lock();
  std::atomic<bool> gotIt(false);
  std::thread other([&] {
    P<IMutex> theirs = open();
    gotIt = theirs->tryLock(10000);
    if (gotIt) theirs->unlock();
  });
  // Gives the other thread time to begin waiting. If it starts later, it finds the mutex free and
  // the test still passes.
  Sleep(50);
  mine->unlock();
  other.join();
  EXPECT_TRUE(gotIt);
}

TEST_F(GlobalMutexTest, MutexAbandonedByAThreadIsTakenOver) {
  P<IMutex> mutex = open();
  // A thread that ends while owning a kernel mutex abandons it, and the next wait reports this but
  // grants ownership. The outer pointer keeps the mutex in existence meanwhile. Both tryLock and,
  // further down, lock have to treat that report as success.
  std::thread([&] { open()->lock(); }).join();  // ends owning the mutex
  EXPECT_TRUE(mutex->tryLock(0));
  mutex->unlock();
  std::thread([&] { open()->lock(); }).join();
  mutex->lock();
  mutex->unlock();
  EXPECT_TRUE(freeForOtherThread(mutex.get()));
}

TEST_F(GlobalMutexTest, ExcludesAnotherProcess) {
  for (const wchar_t* ending : {L"unlock", L"abandon"}) {
    std::wstring ready = testing_support::uniqueName(L"ready");
    std::wstring release = testing_support::uniqueName(L"release");
    const testing_support::OwnedHandle readyEvent(
        CreateEventW(nullptr, TRUE, FALSE, ready.c_str()));
    const testing_support::OwnedHandle releaseEvent(
        CreateEventW(nullptr, TRUE, FALSE, release.c_str()));
    testing_support::ChildProcess child(
        kChild, L"hold-mutex " + nameText_ + L" " + ready + L" " + release + L" " + ending);
    ASSERT_TRUE(child.started()) << ending;
    ASSERT_EQ(WaitForSingleObject(readyEvent.get(), 30000), WAIT_OBJECT_0) << ending;

    P<IMutex> mutex = open();
    EXPECT_FALSE(mutex->tryLock(0)) << ending << ": held by the child";
    SetEvent(releaseEvent.get());
    EXPECT_TRUE(mutex->tryLock(30000)) << ending << ": free once the child lets go";
    mutex->unlock();
    EXPECT_TRUE(child.waitForExit(30000)) << ending;
    EXPECT_EQ(child.exitCode(), 0u) << ending;
  }
}

}  // namespace
