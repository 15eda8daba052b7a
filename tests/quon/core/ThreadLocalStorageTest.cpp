/*
 * Tests storage that keeps separate values per thread, at three levels: a manager that hands out
 * indices, slot objects that need no manager passed to them, and factory-made slots that hold a
 * plain pointer. The manager tests build a private manager, allocate indices, write through them
 * and then check what other threads, freed indices and released threads see. Objects that count
 * their destructions show when a stored reference is dropped. Helper threads are joined before the
 * locals they capture by reference go out of scope.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "quon/core/CThreadLocalStorage.h"
#include "quon/core/CThreadLocalStorageManager.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/core/P.h"
#include "quon/core/ThreadLocalStorage.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"

namespace {

using quon::CThreadLocalStorageManager;
using quon::IBase;
using quon::P;
using testing_support::CaseLabel;
using testing_support::CTracked;

// A manager of its own, so that no other user's indices interfere.
P<CThreadLocalStorageManager> newManager() {
  return P<CThreadLocalStorageManager>::adopt(new CThreadLocalStorageManager);
}

// One step of an index scenario: allocate (expecting that index) or free.
struct IndexStep {
  enum Kind { kAllocate, kFree } kind;
  // For kAllocate this is the result the manager must return; for kFree it is the argument passed,
  // which may be an index that was never handed out.
  int index;
};

struct IndexCase {
  const char* name;
  std::vector<IndexStep> steps;
};

TEST(ThreadLocalStorageManagerTest, HandsOutAndTakesBackIndices) {
  using S = IndexStep;
  // A manager keeps a count of indices and flags those freed below the top. Freeing the top lowers
  // the count past it and past flagged neighbours: with 0 to 4 handed out and 1, 3 and 2 freed,
  // freeing 4 takes the count from 5 to 1, so the next index is 1. While the top is still in use,
  // a freed 0 is not reused and the next index is 3.
  const IndexCase cases[] = {
      {"freed top comes back, freed flags below it fold in",
       {{S::kAllocate, 0},
        {S::kAllocate, 1},
        {S::kAllocate, 2},
        {S::kFree, 1},
        {S::kFree, 2},
        {S::kAllocate, 1},
        {S::kAllocate, 2},
        {S::kFree, 2},
        {S::kAllocate, 2}}},
      {"freed index below the top waits for the count",
       {{S::kAllocate, 0}, {S::kAllocate, 1}, {S::kAllocate, 2}, {S::kFree, 0}, {S::kAllocate, 3}}},
      {"a run of freed indices folds in at once",
       {{S::kAllocate, 0},
        {S::kAllocate, 1},
        {S::kAllocate, 2},
        {S::kAllocate, 3},
        {S::kAllocate, 4},
        {S::kFree, 1},
        {S::kFree, 3},
        {S::kFree, 2},
        {S::kFree, 4},
        {S::kAllocate, 1}}},
      {"everything freed starts again at 0",
       {{S::kAllocate, 0},
        {S::kAllocate, 1},
        {S::kFree, 0},
        {S::kFree, 1},
        {S::kAllocate, 0},
        {S::kAllocate, 1}}},
      {"an index outside the handed-out ones is ignored",
       {{S::kAllocate, 0}, {S::kFree, 5}, {S::kFree, -1}, {S::kAllocate, 1}}},
  };
  for (const IndexCase& c : cases) {
    // A fresh manager per scenario makes the expected numbers start at 0.
    P<CThreadLocalStorageManager> manager = newManager();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const IndexStep& step = c.steps[i];
      if (step.kind == IndexStep::kAllocate) {
        EXPECT_EQ(manager->allocateIndex(), step.index) << c.name << ", step " << i;
      } else {
        manager->freeIndex(step.index);
      }
    }
  }
}

TEST(ThreadLocalStorageManagerTest, EachThreadSeesItsOwnEntries) {
  P<CThreadLocalStorageManager> manager = newManager();
  int first = manager->allocateIndex();
  int second = manager->allocateIndex();
  // The first index stays unwritten in this thread, so the later read of it shows that the other
  // thread's 8 did not leak across.
  manager->setValue(second, 5);
  std::thread([&] {
    EXPECT_EQ(manager->getValue(second), 0);
    manager->setValue(second, 7);
    manager->setValue(first, 8);
    EXPECT_EQ(manager->getValue(second), 7);
  }).join();
  EXPECT_EQ(manager->getValue(second), 5);
  EXPECT_EQ(manager->getValue(first), 0);
  // Reading an index that was never handed out gives 0 or null instead of failing.
  EXPECT_EQ(manager->getValue(99), 0);
  EXPECT_EQ(manager->getObject(99), nullptr);
}

TEST(ThreadLocalStorageManagerTest, TableGrowsForIndicesHandedOutLater) {
  P<CThreadLocalStorageManager> manager = newManager();
  int first = manager->allocateIndex();
  // This write makes the thread's table while a single index exists, so the twenty indices that
  // follow have to enlarge it and carry the 1 over.
  manager->setValue(first, 1);
  std::vector<int> later;
  for (int i = 0; i < 20; ++i) later.push_back(manager->allocateIndex());
  // The later indices are 1 to 20, so the values run from 10 to 200; none is 0, which a lost entry
  // would read as.
  for (int index : later) manager->setValue(index, index * 10);
  EXPECT_EQ(manager->getValue(first), 1);
  for (int index : later) EXPECT_EQ(manager->getValue(index), index * 10) << "index " << index;
}

TEST(ThreadLocalStorageManagerTest, ObjectEntriesHoldOneReference) {
  std::atomic<int> destroyed(0);
  P<CThreadLocalStorageManager> manager = newManager();
  int index = manager->allocateIndex();
  P<CTracked> object = P<CTracked>::adopt(new CTracked(&destroyed));
  manager->setObject(index, object.get());
  // Storing the same object again must give back the entry's earlier reference, so the count stays
  // at 2: one for the local pointer, one for the entry.
  manager->setObject(index, object.get());
  EXPECT_EQ(object->referenceCount(), 2);
  EXPECT_EQ(manager->getObject(index), static_cast<IBase*>(object.get()));
  manager->setObject(index, nullptr);
  EXPECT_EQ(object->referenceCount(), 1);
  manager->setObject(index, object.get());
  // From here the entry is the sole owner, so the object's end shows when the manager lets go of
  // it.
  object = nullptr;
  EXPECT_EQ(destroyed, 0);
  manager = nullptr;
  EXPECT_EQ(destroyed, 1) << "the manager drops what its tables hold";
}

TEST(ThreadLocalStorageManagerTest, FreeingAnIndexReleasesObjectsOfOtherThreadsAtOnce) {
  std::atomic<int> destroyed(0);
  P<CThreadLocalStorageManager> manager = newManager();
  int kept = manager->allocateIndex();
  int freed = manager->allocateIndex();

  std::mutex mutex;
  std::condition_variable changed;
  int stored = 0;
  bool indexFreed = false;
  auto holder = [&] {
    // The temporary pointer gives up its reference at the end of the statement, which leaves this
    // thread's table as the object's sole owner.
    manager->setObject(freed, P<CTracked>::adopt(new CTracked(&destroyed)).get());
    manager->setValue(freed, 3);
    manager->setValue(kept, 4);
    std::unique_lock<std::mutex> lock(mutex);
    ++stored;
    changed.notify_all();
    // The other holder's notify_all also wakes this thread, so the predicate sends it back to
    // waiting until the index has really been freed.
    changed.wait(lock, [&] { return indexFreed; });
    EXPECT_EQ(manager->getObject(freed), nullptr);
    EXPECT_EQ(manager->getValue(freed), 0);
    EXPECT_EQ(manager->getValue(kept), 4);
  };
  std::thread first(holder), second(holder);
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Both tables must be filled before the index is freed, or a late holder would store its
    // object afterwards.
    changed.wait(lock, [&] { return stored == 2; });
  }
  // Both holders are still blocked on indexFreed, so the objects can be destroyed by this call
  // alone and not by a thread's end.
  manager->freeIndex(freed);
  EXPECT_EQ(destroyed, 2) << "while both threads still run";
  {
    std::lock_guard<std::mutex> lock(mutex);
    indexFreed = true;
  }
  changed.notify_all();
  first.join();
  second.join();
}

TEST(ThreadLocalStorageManagerTest, ReadingThreadLeavesNoTable) {
  P<CThreadLocalStorageManager> manager = newManager();
  int index = manager->allocateIndex();
  manager->setValue(index, 1);
  // The baseline is the table made by this thread's own write; a read in the other thread must not
  // add a second.
  ASSERT_EQ(manager->countThreads(), 1);
  std::thread([&] {
    EXPECT_EQ(manager->getValue(index), 0);
    EXPECT_EQ(manager->getObject(index), nullptr);
  }).join();
  EXPECT_EQ(manager->countThreads(), 1);
}

TEST(ThreadLocalStorageManagerTest, ReleasingTheCallingThreadClearsItsSlot) {
  std::atomic<int> destroyed(0);
  P<CThreadLocalStorageManager> manager = newManager();
  int index = manager->allocateIndex();
  manager->setValue(index, 9);
  manager->setObject(index, P<CTracked>::adopt(new CTracked(&destroyed)).get());

  manager->releaseThread(CThreadLocalStorageManager::kCallingThread);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(manager->countThreads(), 0);
  // Reads after the release must start from nothing and not reach the table that was just dropped.
  EXPECT_EQ(manager->getValue(index), 0);
  EXPECT_EQ(manager->getObject(index), nullptr);

  manager->setValue(index, 2);  // a new table for the same thread
  EXPECT_EQ(manager->getValue(index), 2);
  EXPECT_EQ(manager->countThreads(), 1);
  // Naming the caller by its id has to clear the same state as kCallingThread does, or the next
  // read would still find the 2.
  manager->releaseThread(GetCurrentThreadId());  // the caller by its own id
  EXPECT_EQ(manager->getValue(index), 0);
  EXPECT_EQ(manager->countThreads(), 0);
}

TEST(ThreadLocalStorageManagerTest, ReleasingAnEndedThreadDropsItsObjects) {
  std::atomic<int> destroyed(0);
  P<CThreadLocalStorageManager> manager = newManager();
  int index = manager->allocateIndex();
  DWORD id = 0;
  std::thread([&] {
    id = GetCurrentThreadId();
    manager->setObject(index, P<CTracked>::adopt(new CTracked(&destroyed)).get());
  }).join();
  // The thread's end alone does not drop its table here; the object lives until releaseThread is
  // given the id.
  EXPECT_EQ(manager->countThreads(), 1);
  EXPECT_EQ(destroyed, 0);
  manager->releaseThread(id);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(manager->countThreads(), 0);
}

TEST(ThreadLocalStorageTest, SlotsOfTheSharedManagerAreIndependent) {
  std::atomic<int> destroyed(0);
  P<quon::IThreadLocalStorage> first =
      P<quon::IThreadLocalStorage>::adopt(new quon::CThreadLocalStorage);
  P<quon::IThreadLocalStorage> second =
      P<quon::IThreadLocalStorage>::adopt(new quon::CThreadLocalStorage);
  first->setValue(11);
  second->setObject(P<CTracked>::adopt(new CTracked(&destroyed)).get());
  EXPECT_EQ(first->getValue(), 11);
  EXPECT_EQ(first->getObject(), nullptr);
  EXPECT_EQ(second->getValue(), 0);
  EXPECT_NE(second->getObject(), nullptr);
  std::thread([&] { EXPECT_EQ(first->getValue(), 0); }).join();
  // This drops the last reference to the second slot; the object stored through it must go too,
  // while the first slot keeps its 11.
  second = nullptr;
  EXPECT_EQ(destroyed, 1) << "a slot's destruction clears it in every thread";
  EXPECT_EQ(first->getValue(), 11);
}

TEST(ThreadLocalStorageTest, ExceptionTextStorageIsOneSharedSlot) {
  EXPECT_EQ(quon::getExceptionTextStorage().get(), quon::getExceptionTextStorage().get());
  // Rules out that the two results above were equal because both were null.
  EXPECT_NE(quon::getExceptionTextStorage().get(), nullptr);
}

TEST(SimpleThreadLocalStorageTest, HoldsOnePointerPerThread) {
  P<quon::ISimpleThreadLocalStorage> slot = quon::getSimpleThreadLocalStorageFactory()->create();
  int here = 0;
  int there = 0;
  EXPECT_EQ(slot->getValue(), nullptr);
  slot->setValue(&here);
  std::thread([&] {
    EXPECT_EQ(slot->getValue(), nullptr);
    slot->setValue(&there);
    EXPECT_EQ(slot->getValue(), &there);
  }).join();
  EXPECT_EQ(slot->getValue(), &here);
  // A second slot starts empty even in a thread whose first slot already holds a pointer.
  P<quon::ISimpleThreadLocalStorage> other = quon::getSimpleThreadLocalStorageFactory()->create();
  EXPECT_EQ(other->getValue(), nullptr);
}

// An index that was never handed out is ignored by the writers, as by
// freeIndex: nothing is written before or behind a thread's table.
TEST(ThreadLocalStorageManagerTest, WritesOutsideTheHandedOutIndicesAreIgnored) {
  std::atomic<int> destroyed(0);
  P<CThreadLocalStorageManager> manager = newManager();
  const int index = manager->allocateIndex();
  manager->setValue(index, 7);
  P<CTracked> object = P<CTracked>::adopt(new CTracked(&destroyed));
  // The values lie just outside the valid range on both sides (-1, and 1 after the single index 0)
  // and far from it, where a missing bounds check would write well away from the table.
  for (int outside : {-1, -1000, index + 1, 1 << 30}) {
    CaseLabel label(outside);
    manager->setValue(outside, 5);
    manager->setObject(outside, object.get());
    EXPECT_EQ(object->referenceCount(), 1) << "no entry took the object";
    EXPECT_EQ(manager->getValue(outside), 0);
    EXPECT_EQ(manager->getObject(outside), nullptr);
  }
  EXPECT_EQ(manager->getValue(index), 7);
}

}  // namespace
