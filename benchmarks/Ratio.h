#ifndef BENCHMARKS_RATIO_H
#define BENCHMARKS_RATIO_H

namespace bench {

// Asks the benchmark program to print the time of benchmark |ours| divided
// by the time of benchmark |peer| (full benchmark names, as Google Benchmark
// prints them). |goal| is the ratio aimed at (0 for none); it is printed
// beside the figure, never enforced.
bool registerRatio(const char* ours, const char* peer, double goal);

}  // namespace bench

// At namespace scope in a benchmark file:
//   BENCH_RATIO(BM_PCopy, BM_SharedPtrCopy, 1.0);
#define BENCH_RATIO_NAME2(line) benchRatio##line
#define BENCH_RATIO_NAME(line) BENCH_RATIO_NAME2(line)
#define BENCH_RATIO(ours, peer, goal) \
  static const bool BENCH_RATIO_NAME(__LINE__) = ::bench::registerRatio(#ours, #peer, goal)

#endif  // BENCHMARKS_RATIO_H
