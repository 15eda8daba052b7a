#include "benchmarks/text/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counters alive; the count moves only while one is.
std::atomic<int> counters{0};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  if (counters.load(std::memory_order_relaxed) != 0) {
    allocations.fetch_add(1, std::memory_order_relaxed);
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

AllocationCounter::AllocationCounter() {
  counters.fetch_add(1, std::memory_order_relaxed);
  start_ = allocations.load(std::memory_order_relaxed);
}

AllocationCounter::~AllocationCounter() { counters.fetch_sub(1, std::memory_order_relaxed); }

long AllocationCounter::count() const {
  return allocations.load(std::memory_order_relaxed) - start_;
}

double AllocationCounter::perIteration(long long iterations) const {
  return static_cast<double>(count()) / static_cast<double>(iterations);
}

}  // namespace bench
