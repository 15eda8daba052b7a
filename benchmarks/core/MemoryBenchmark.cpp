// Pooled memory blocks against the process heap: a block taken from and
// given back to its pool, and the miss path that makes a new pooled block.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <set>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/SameTexts.h"
#include "quon/core/memory/CMemoryManager.h"

namespace {

using quon::CMemoryManager;
using quon::IMemoryBlock;
using quon::IMemoryManager;
using quon::P;

P<IMemoryManager> newManager() {
  return P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount));
}

// Each take-and-give-back below shows what it took to |look| in between:
// the loops keep it alive, the checks read the size of each block.
void keepAlive(const void* data) { benchmark::DoNotOptimize(data); }

template <class Look>
void getRelease(IMemoryManager& manager, int size, Look look) {
  P<IMemoryBlock> block = manager.getBlock(size);
  look(*block);
}

template <class Look>
void heapAllocFree(HANDLE heap, SIZE_T size, Look look) {
  void* p = HeapAlloc(heap, 0, size);
  look(p);
  HeapFree(heap, 0, p);
}

// One block waits in the pool, so every take finds it.
P<IMemoryManager> managerWithOneBlock(int size) {
  P<IMemoryManager> manager = newManager();
  manager->getBlock(size);
  return manager;
}

void BM_CachedGetBlockRelease(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  P<IMemoryManager> manager = managerWithOneBlock(size);
  for (auto _ : state)
    getRelease(*manager, size, [](IMemoryBlock& block) { keepAlive(block.getData()); });
}
BENCHMARK(BM_CachedGetBlockRelease)->Arg(100)->Arg(4096)->Arg(1 << 20);

void BM_HeapAllocFree(benchmark::State& state) {
  const SIZE_T size = static_cast<SIZE_T>(state.range(0));
  HANDLE heap = GetProcessHeap();
  for (auto _ : state) heapAllocFree(heap, size, [](void* p) { keepAlive(p); });
}
BENCHMARK(BM_HeapAllocFree)->Arg(100)->Arg(4096)->Arg(1 << 20);

// The sizes of the blocks a few takes handed out; 0 for a block without
// data.
constexpr int kChecked = 3;

std::vector<long long> cachedSizes(int size) {
  P<IMemoryManager> manager = managerWithOneBlock(size);
  std::vector<long long> sizes;
  for (int i = 0; i < kChecked; ++i) {
    getRelease(*manager, size, [&](IMemoryBlock& block) {
      sizes.push_back(block.getData() ? block.getSize() : 0);
    });
  }
  return sizes;
}

long long heapSizeOf(HANDLE heap, const void* p) {
  return p ? static_cast<long long>(HeapSize(heap, 0, p)) : 0;
}

std::vector<long long> heapSizes(int size) {
  HANDLE heap = GetProcessHeap();
  std::vector<long long> sizes;
  for (int i = 0; i < kChecked; ++i)
    heapAllocFree(heap, size, [&](void* p) { sizes.push_back(heapSizeOf(heap, p)); });
  return sizes;
}

#define QUON_CACHED_PAIR(size, goal)                                           \
  BENCH_RATIO(BM_CachedGetBlockRelease / size, BM_HeapAllocFree / size, goal); \
  BENCH_SAME_TEXTS(                                                            \
      BM_CachedGetBlockRelease / size, BM_HeapAllocFree / size,                \
      [] { return bench::textsOf(cachedSizes(size), L" bytes"); },             \
      [] { return bench::textsOf(heapSizes(size), L" bytes"); })

QUON_CACHED_PAIR(100, 0.6);
QUON_CACHED_PAIR(4096, 0.6);
QUON_CACHED_PAIR(1048576, 0.01);

// Blocks taken and given back in batches, so every take finds the pool
// empty; the purge that frees the batch is shared by all of it.
constexpr int kBatch = 256;

template <class Look>
void missBatch(IMemoryManager& manager, std::vector<P<IMemoryBlock>>& batch, int size, Look look) {
  for (auto& block : batch) block = manager.getBlock(size);
  look(batch);
  for (auto& block : batch) block = nullptr;
  manager.purge();
}

template <class Look>
void heapBatch(HANDLE heap, std::vector<void*>& batch, SIZE_T size, Look look) {
  for (auto& p : batch) p = HeapAlloc(heap, 0, size);
  look(batch);
  for (auto& p : batch) HeapFree(heap, 0, p);
}

void BM_MissGetBlockRelease(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  P<IMemoryManager> manager = newManager();
  std::vector<P<IMemoryBlock>> batch(kBatch);
  for (auto _ : state) missBatch(*manager, batch, size, [](const auto&) {});
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MissGetBlockRelease)->Arg(100)->Arg(4096);

void BM_BatchHeapAllocFree(benchmark::State& state) {
  const SIZE_T size = static_cast<SIZE_T>(state.range(0));
  HANDLE heap = GetProcessHeap();
  std::vector<void*> batch(kBatch);
  for (auto _ : state)
    heapBatch(heap, batch, size, [](std::vector<void*>& taken) { keepAlive(taken.data()); });
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_BatchHeapAllocFree)->Arg(100)->Arg(4096);

// The size of every block of one batch that none before it in the batch
// shares its data with; 0 for one that does or has none.
std::vector<long long> missSizes(int size) {
  P<IMemoryManager> manager = newManager();
  std::vector<P<IMemoryBlock>> batch(kBatch);
  std::vector<long long> sizes;
  missBatch(*manager, batch, size, [&](std::vector<P<IMemoryBlock>>& taken) {
    std::set<const void*> seen;
    for (const P<IMemoryBlock>& block : taken)
      sizes.push_back(seen.insert(block->getData()).second ? block->getSize() : 0);
  });
  return sizes;
}

std::vector<long long> heapBatchSizes(int size) {
  HANDLE heap = GetProcessHeap();
  std::vector<void*> batch(kBatch);
  std::vector<long long> sizes;
  heapBatch(heap, batch, size, [&](std::vector<void*>& taken) {
    std::set<const void*> seen;
    for (void* p : taken) sizes.push_back(seen.insert(p).second ? heapSizeOf(heap, p) : 0);
  });
  return sizes;
}

#define QUON_MISS_PAIR(size, goal)                                                \
  BENCH_RATIO(BM_MissGetBlockRelease / size, BM_BatchHeapAllocFree / size, goal); \
  BENCH_SAME_TEXTS(                                                               \
      BM_MissGetBlockRelease / size, BM_BatchHeapAllocFree / size,                \
      [] { return bench::textsOf(missSizes(size), L" bytes"); },                  \
      [] { return bench::textsOf(heapBatchSizes(size), L" bytes"); })

QUON_MISS_PAIR(100, 2.0);
QUON_MISS_PAIR(4096, 2.0);

}  // namespace
