// The worker manager's pass and the Mersenne Twister against the plain loop
// and the standard library's generator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/SameTexts.h"
#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"
#include "quon/core/workers/CWorkerManager.h"

namespace {

using quon::P;

constexpr std::uint32_t kSeed = 5489;

void BM_MersenneTwisterNext(benchmark::State& state) {
  // On the stack like its peer: the generators alone are compared.
  quon::CMersenneTwisterRandomNumberGenerator random;
  random.seed(kSeed);
  for (auto _ : state) benchmark::DoNotOptimize(random.nextUInt32());
}
BENCHMARK(BM_MersenneTwisterNext);

void BM_StdMt19937Next(benchmark::State& state) {
  std::mt19937 random(kSeed);
  for (auto _ : state) benchmark::DoNotOptimize(random());
}
BENCHMARK(BM_StdMt19937Next);

// Enough draws to make the generator's state anew three times.
template <class Next>
bench::Texts firstDraws(Next next) {
  std::vector<std::uint32_t> draws(2000);
  for (std::uint32_t& draw : draws) draw = next();
  return bench::textsOf(draws);
}

BENCH_RATIO(BM_MersenneTwisterNext, BM_StdMt19937Next, 1.0);
BENCH_SAME_TEXTS(
    BM_MersenneTwisterNext, BM_StdMt19937Next,
    [] {
      quon::CMersenneTwisterRandomNumberGenerator random;
      random.seed(kSeed);
      return firstDraws([&] { return random.nextUInt32(); });
    },
    [] {
      std::mt19937 random(kSeed);
      return firstDraws([&] { return random(); });
    });

class CNoOpWorker : public quon::CObject, public virtual quon::IWorker {
 public:
  void doWork() override { benchmark::ClobberMemory(); }
  std::int64_t getLastWorkTime() override { return 0; }
  int getInterval() override { return 0; }
  void attachManager(quon::IWorkerManager*) override {}
  void detachManager(quon::IWorkerManager*) override {}
};

// For the checks: notes its number in |visits| on every pass.
class CNotingWorker : public CNoOpWorker {
 public:
  CNotingWorker(int number, std::vector<int>* visits) : number_(number), visits_(visits) {}
  void doWork() override { visits_->push_back(number_); }

 private:
  const int number_;
  std::vector<int>* const visits_;
};

constexpr int kWorkers = 100;

P<quon::IWorker> noOpWorker(int) { return P<quon::IWorker>::adopt(new CNoOpWorker); }

// The manager owns the workers |make|(0) to |make|(kWorkers - 1).
template <class Make>
P<quon::CWorkerManager> managerOf(Make make) {
  P<quon::CWorkerManager> manager = P<quon::CWorkerManager>::adopt(new quon::CWorkerManager);
  for (int i = 0; i < kWorkers; ++i) manager->addOwnedWorker(make(i).get());
  return manager;
}

template <class Make>
std::vector<P<quon::IWorker>> workersOf(Make make) {
  std::vector<P<quon::IWorker>> workers;
  for (int i = 0; i < kWorkers; ++i) workers.push_back(make(i));
  return workers;
}

// A loop that copies a counted pointer and makes one virtual call per
// worker, last to first as the manager's pass goes.
void countedPointerPass(const std::vector<P<quon::IWorker>>& workers) {
  for (int i = kWorkers - 1; i >= 0; --i) {
    P<quon::IWorker> worker = workers[i];
    worker->doWork();
  }
}

void BM_WorkerManagerPass(benchmark::State& state) {
  P<quon::CWorkerManager> manager = managerOf(noOpWorker);
  for (auto _ : state) manager->doWork();
}
BENCHMARK(BM_WorkerManagerPass);

void BM_CountedPointerLoop(benchmark::State& state) {
  const std::vector<P<quon::IWorker>> workers = workersOf(noOpWorker);
  for (auto _ : state) countedPointerPass(workers);
}
BENCHMARK(BM_CountedPointerLoop);

// The workers one pass visited, in order.
template <class Pass>
bench::Texts visitsOf(Pass pass) {
  std::vector<int> visits;
  pass([&](int number) { return P<quon::IWorker>::adopt(new CNotingWorker(number, &visits)); });
  return bench::textsOf(visits);
}

BENCH_RATIO(BM_WorkerManagerPass, BM_CountedPointerLoop, 1.2);
BENCH_SAME_TEXTS(
    BM_WorkerManagerPass, BM_CountedPointerLoop,
    [] { return visitsOf([](auto make) { managerOf(make)->doWork(); }); },
    [] { return visitsOf([](auto make) { countedPointerPass(workersOf(make)); }); });

}  // namespace
