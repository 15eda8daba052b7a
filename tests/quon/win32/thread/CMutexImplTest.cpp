#include "quon/win32/thread/CMutexImpl.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quon {
namespace win32 {
namespace {

TEST(CMutexImplTest, IsReentrantForItsOwner) {
  CMutexImpl mutex;
  mutex.lock();
  EXPECT_TRUE(mutex.tryLock(0));
  mutex.unlock();
  mutex.unlock();
  // Free again: another thread takes it at once.
  bool taken = false;
  std::thread([&] {
    taken = mutex.tryLock(0);
    if (taken) mutex.unlock();
  }).join();
  EXPECT_TRUE(taken);
}

// A critical section has no timed wait: tryLock makes one attempt. The
// holder lets go only after the attempt has returned, so a tryLock that
// waited for it would never return.
TEST(CMutexImplTest, TryLockMakesOneAttemptWhateverItsTimeout) {
  CMutexImpl mutex;
  std::mutex state;
  std::condition_variable changed;
  bool held = false;
  bool attempted = false;
  std::thread holder([&] {
    mutex.lock();
    std::unique_lock<std::mutex> lock(state);
    held = true;
    changed.notify_all();
    changed.wait(lock, [&] { return attempted; });
    mutex.unlock();
  });
  {
    std::unique_lock<std::mutex> lock(state);
    changed.wait(lock, [&] { return held; });
  }
  const bool got = mutex.tryLock(0xFFFFFFFFu);
  {
    std::lock_guard<std::mutex> lock(state);
    attempted = true;
  }
  changed.notify_all();
  holder.join();
  EXPECT_FALSE(got);
}

}  // namespace
}  // namespace win32
}  // namespace quon
