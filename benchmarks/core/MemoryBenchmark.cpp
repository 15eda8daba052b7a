// Pooled memory blocks against the process heap: a block taken from and
// given back to its pool, and the miss path that makes a new pooled block.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/memory/CMemoryManager.h"

namespace {

using quon::CMemoryManager;
using quon::IMemoryBlock;
using quon::IMemoryManager;
using quon::P;

P<IMemoryManager> newManager() {
  return P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount));
}

void BM_CachedGetBlockRelease(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  P<IMemoryManager> manager = newManager();
  manager->getBlock(size);  // one block waits in the pool
  for (auto _ : state) {
    P<IMemoryBlock> block = manager->getBlock(size);
    benchmark::DoNotOptimize(block->getData());
  }
}
BENCHMARK(BM_CachedGetBlockRelease)->Arg(100)->Arg(4096)->Arg(1 << 20);

void BM_HeapAllocFree(benchmark::State& state) {
  const SIZE_T size = static_cast<SIZE_T>(state.range(0));
  HANDLE heap = GetProcessHeap();
  for (auto _ : state) {
    void* p = HeapAlloc(heap, 0, size);
    benchmark::DoNotOptimize(p);
    HeapFree(heap, 0, p);
  }
}
BENCHMARK(BM_HeapAllocFree)->Arg(100)->Arg(4096)->Arg(1 << 20);
BENCH_RATIO(BM_CachedGetBlockRelease/100, BM_HeapAllocFree/100, 0.6);
BENCH_RATIO(BM_CachedGetBlockRelease/4096, BM_HeapAllocFree/4096, 0.6);
BENCH_RATIO(BM_CachedGetBlockRelease/1048576, BM_HeapAllocFree/1048576, 0.01);

// Blocks taken and given back in batches, so every take finds the pool
// empty; the purge that frees the batch is shared by all of it.
constexpr int kBatch = 256;

void BM_MissGetBlockRelease(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  P<IMemoryManager> manager = newManager();
  std::vector<P<IMemoryBlock>> batch(kBatch);
  for (auto _ : state) {
    for (auto& block : batch) block = manager->getBlock(size);
    for (auto& block : batch) block = nullptr;
    manager->purge();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MissGetBlockRelease)->Arg(100)->Arg(4096);

void BM_BatchHeapAllocFree(benchmark::State& state) {
  const SIZE_T size = static_cast<SIZE_T>(state.range(0));
  HANDLE heap = GetProcessHeap();
  std::vector<void*> batch(kBatch);
  for (auto _ : state) {
    for (auto& p : batch) p = HeapAlloc(heap, 0, size);
    benchmark::DoNotOptimize(batch.data());
    for (auto& p : batch) HeapFree(heap, 0, p);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_BatchHeapAllocFree)->Arg(100)->Arg(4096);
BENCH_RATIO(BM_MissGetBlockRelease/100, BM_BatchHeapAllocFree/100, 2.0);
BENCH_RATIO(BM_MissGetBlockRelease/4096, BM_BatchHeapAllocFree/4096, 2.0);

}  // namespace
