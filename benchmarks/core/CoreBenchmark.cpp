// The object model's hot paths against their standard-library peers:
// counted-pointer copies, a finished service accessor, and the in-process
// lock.
#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>

#include "benchmarks/Ratio.h"
#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/Singleton.h"
#include "quon/win32/CMutexImpl.h"

namespace {

using quon::CObject;
using quon::P;

void BM_PCopyDestroy(benchmark::State& state) {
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

P<CObject> makeService() { return P<CObject>::adopt(new CObject); }

// Out of line, as a library accessor is.
__attribute__((noinline)) const P<CObject>& getService() {
  return quon::getSingleton<CObject, &makeService>();
}

__attribute__((noinline)) const P<CObject>& getStaticObject() {
  static const P<CObject> object = makeService();
  return object;
}

void BM_FinishedAccessor(benchmark::State& state) {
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

void BM_CMutexImplLockUnlock(benchmark::State& state) {
  P<quon::IMutex> mutex = P<quon::IMutex>::adopt(new quon::win32::CMutexImpl);
  for (auto _ : state) {
    mutex->lock();
    mutex->unlock();
  }
}
BENCHMARK(BM_CMutexImplLockUnlock);

void BM_RecursiveMutexLockUnlock(benchmark::State& state) {
  std::recursive_mutex mutex;
  for (auto _ : state) {
    mutex.lock();
    mutex.unlock();
  }
}
BENCHMARK(BM_RecursiveMutexLockUnlock);
BENCH_RATIO(BM_CMutexImplLockUnlock, BM_RecursiveMutexLockUnlock, 1.0);

}  // namespace
