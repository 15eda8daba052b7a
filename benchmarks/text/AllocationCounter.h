#ifndef BENCHMARKS_TEXT_ALLOCATIONCOUNT_H
#define BENCHMARKS_TEXT_ALLOCATIONCOUNT_H

namespace bench {

// Calls of the global allocation functions of this program so far; the
// benchmark program replaces them to count.
long allocationCount();

}  // namespace bench

#endif  // BENCHMARKS_TEXT_ALLOCATIONCOUNT_H
