// The worker manager's pass and the Mersenne Twister against the plain loop
// and the standard library's generator.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"
#include "quon/core/workers/CWorkerManager.h"

namespace {

using quon::P;

void BM_MersenneTwisterNext(benchmark::State& state) {
  // On the stack like its peer: the generators alone are compared.
  quon::CMersenneTwisterRandomNumberGenerator random;
  random.seed(5489);
  for (auto _ : state) benchmark::DoNotOptimize(random.nextUInt32());
}
BENCHMARK(BM_MersenneTwisterNext);

void BM_StdMt19937Next(benchmark::State& state) {
  std::mt19937 random(5489);
  for (auto _ : state) benchmark::DoNotOptimize(random());
}
BENCHMARK(BM_StdMt19937Next);
BENCH_RATIO(BM_MersenneTwisterNext, BM_StdMt19937Next, 1.0);

class CNoOpWorker : public quon::CObject, public virtual quon::IWorker {
 public:
  void doWork() override { benchmark::ClobberMemory(); }
  std::int64_t getLastWorkTime() override { return 0; }
  int getInterval() override { return 0; }
  void attachManager(quon::IWorkerManager*) override {}
  void detachManager(quon::IWorkerManager*) override {}
};

constexpr int kWorkers = 100;

void BM_WorkerManagerPass(benchmark::State& state) {
  P<quon::CWorkerManager> manager = P<quon::CWorkerManager>::adopt(new quon::CWorkerManager);
  for (int i = 0; i < kWorkers; ++i) {
    P<CNoOpWorker> worker = P<CNoOpWorker>::adopt(new CNoOpWorker);
    manager->addOwnedWorker(worker.get());
  }
  for (auto _ : state) manager->doWork();
}
BENCHMARK(BM_WorkerManagerPass);

// A loop that copies a counted pointer and makes one virtual call per worker.
void BM_CountedPointerLoop(benchmark::State& state) {
  std::vector<P<quon::IWorker>> workers;
  for (int i = 0; i < kWorkers; ++i) workers.push_back(P<quon::IWorker>::adopt(new CNoOpWorker));
  for (auto _ : state) {
    for (int i = kWorkers - 1; i >= 0; --i) {
      P<quon::IWorker> worker = workers[i];
      worker->doWork();
    }
  }
}
BENCHMARK(BM_CountedPointerLoop);
BENCH_RATIO(BM_WorkerManagerPass, BM_CountedPointerLoop, 1.5);

}  // namespace
