// The object model's hot paths against their standard-library peers:
// counted-pointer copies, a finished service accessor, and the in-process
// lock against a bare critical section and the standard one.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>

#include "benchmarks/Ratio.h"
#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/Singleton.h"
#include "quon/win32/thread/CMutexImpl.h"

namespace {

using quon::CObject;
using quon::P;

void BM_PCopyDestroy(benchmark::State& state) {
  // Keeps the object alive through the whole loop, so dropping a copy never frees it: what is
  // timed is taking and giving up one reference.
  P<CObject> source = P<CObject>::adopt(new CObject);
  for (auto _ : state) {
    P<CObject> copy = source;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_PCopyDestroy);

void BM_SharedPtrCopyDestroy(benchmark::State& state) {
  std::shared_ptr<int> source = std::make_shared<int>(0);
  for (auto _ : state) {
    std::shared_ptr<int> copy = source;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_SharedPtrCopyDestroy);
BENCH_RATIO(BM_PCopyDestroy, BM_SharedPtrCopyDestroy, 1.0);
// Both copies share their source's object.
BENCH_SAME_OUTPUT(
    BM_PCopyDestroy, BM_SharedPtrCopyDestroy,
    [] {
      P<CObject> source = P<CObject>::adopt(new CObject);
      P<CObject> copy = source;
      return copy.get() == source.get();
    },
    [] {
      std::shared_ptr<int> source = std::make_shared<int>(0);
      std::shared_ptr<int> copy = source;
      return copy.get() == source.get();
    });

P<CObject> makeService() { return P<CObject>::adopt(new CObject); }

// Out of line, as a library accessor is.
__attribute__((noinline)) const P<CObject>& getService() {
  return quon::getSingleton<CObject, &makeService>();
}

__attribute__((noinline)) const P<CObject>& getStaticObject() {
  // Made on the first call; later calls still test the guard of the static, which is the cost the
  // library's accessor is measured against.
  static const P<CObject> object = makeService();
  return object;
}

void BM_FinishedAccessor(benchmark::State& state) {
  // Makes the object ahead of the loop, so that only calls that find it ready are timed.
  getService();
  for (auto _ : state) benchmark::DoNotOptimize(getService().get());
}
BENCHMARK(BM_FinishedAccessor);

void BM_FunctionLocalStatic(benchmark::State& state) {
  getStaticObject();
  for (auto _ : state) benchmark::DoNotOptimize(getStaticObject().get());
}
BENCHMARK(BM_FunctionLocalStatic);
BENCH_RATIO(BM_FinishedAccessor, BM_FunctionLocalStatic, 1.0);
// Both hand out one object, every time.
BENCH_SAME_OUTPUT(
    BM_FinishedAccessor, BM_FunctionLocalStatic,
    [] { return getService().get() != nullptr && getService() == getService(); },
    [] { return getStaticObject().get() != nullptr && getStaticObject() == getStaticObject(); });

// Each side takes and gives up its lock around one increment of a counter
// it answers; the library's through the interface, as callers hold it.
template <class Lock>
long lockedCount(Lock& lock, long times) {
  // One counter for each Lock type, shared by all calls with that type. It is reset before the
  // lock is taken, so such calls must not overlap on several threads. With times at 1000 the
  // answer is 1000, and the checks below compare that number between the two sides.
  static long counter;
  counter = 0;
  for (long i = 0; i < times; ++i) {
    lock.lock();
    ++counter;
    lock.unlock();
  }
  benchmark::DoNotOptimize(counter);
  return counter;
}

// Gives the system's lock the two methods lockedCount calls. Windows forbids copying or moving a
// critical section once it is initialised, so hand this on by reference only.
struct CriticalSection {
  CriticalSection() { InitializeCriticalSection(&section); }
  ~CriticalSection() { DeleteCriticalSection(&section); }
  void lock() { EnterCriticalSection(&section); }
  void unlock() { LeaveCriticalSection(&section); }
  CRITICAL_SECTION section;
};

// Answers the interface, so lockedCount is instantiated for IMutex and not for the class behind
// it.
P<quon::IMutex> newMutex() { return P<quon::IMutex>::adopt(new quon::win32::CMutexImpl); }

void BM_CMutexImplLockUnlock(benchmark::State& state) {
  P<quon::IMutex> mutex = newMutex();
  // One round per call, so an iteration also pays for resetting the counter; the two peers below
  // carry the same extra.
  for (auto _ : state) lockedCount(*mutex, 1);
}
BENCHMARK(BM_CMutexImplLockUnlock);

void BM_CriticalSectionLockUnlock(benchmark::State& state) {
  CriticalSection section;
  for (auto _ : state) lockedCount(section, 1);
}
BENCHMARK(BM_CriticalSectionLockUnlock);

void BM_RecursiveMutexLockUnlock(benchmark::State& state) {
  // The recursive kind, since a critical section also lets the thread that owns it enter again.
  std::recursive_mutex mutex;
  for (auto _ : state) lockedCount(mutex, 1);
}
BENCHMARK(BM_RecursiveMutexLockUnlock);

BENCH_RATIO(BM_CMutexImplLockUnlock, BM_CriticalSectionLockUnlock, 1.1);
BENCH_SAME_OUTPUT(
    BM_CMutexImplLockUnlock, BM_CriticalSectionLockUnlock,
    [] { return lockedCount(*newMutex(), 1000); },
    [] {
      CriticalSection section;
      return lockedCount(section, 1000);
    });
BENCH_RATIO(BM_CMutexImplLockUnlock, BM_RecursiveMutexLockUnlock, 1.0);
BENCH_SAME_OUTPUT(
    BM_CMutexImplLockUnlock, BM_RecursiveMutexLockUnlock,
    [] { return lockedCount(*newMutex(), 1000); },
    [] {
      std::recursive_mutex mutex;
      return lockedCount(mutex, 1000);
    });

}  // namespace
