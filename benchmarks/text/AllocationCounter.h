#ifndef BENCHMARKS_TEXT_ALLOCATIONCOUNTER_H
#define BENCHMARKS_TEXT_ALLOCATIONCOUNTER_H

namespace bench {

// Counts the calls of the global allocation functions (every thread's) while
// it lives; scopes may nest. The benchmark program replaces those functions
// for this, and outside every scope they only test one flag before they call
// the C allocator, so that the benchmarks that count nothing, and their
// peers, run at its speed.
//
//   bench::AllocationCounter counter;
//   for (auto _ : state) { ... }
//   state.counters["allocations"] = counter.perIteration(state.iterations());
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations since this counter was made.
  long count() const;
  // count() divided by |iterations| (> 0).
  double perIteration(long long iterations) const;

 private:
  long start_;
};

}  // namespace bench

#endif  // BENCHMARKS_TEXT_ALLOCATIONCOUNTER_H
