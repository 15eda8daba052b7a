#ifndef BENCHMARKS_WIN32_CHECKS_H
#define BENCHMARKS_WIN32_CHECKS_H

#include <memory>
#include <utility>

#include "benchmarks/Ratio.h"

namespace bench {

// Checks that ours() and peer() both answer |expected|: for outputs that
// the two sides would also share when both failed (no tick, no folder).
template <class Output, class Ours, class Peer>
bool registerBothGive(const char* ours, const char* peer, Output expected, Ours oursOutput,
                      Peer peerOutput) {
  auto outputs = std::make_shared<std::pair<Output, Output>>();
  return registerCheck(
      ours, peer,
      [=] {
        outputs->first = oursOutput();
        outputs->second = peerOutput();
        return outputs->first == expected && outputs->second == expected;
      },
      [=] {
        return "both should give " + describeOutput(expected) + "; ours gave " +
               describeOutput(outputs->first) + ", the peer " + describeOutput(outputs->second);
      });
}

}  // namespace bench

// At namespace scope in a benchmark file, like BENCH_SAME_OUTPUT:
//   BENCH_BOTH_GIVE(BM_Ours, BM_Peer, true, [] { return ours(); }, [] { return peer(); });
#define BENCH_BOTH_GIVE(ours, peer, expected, oursOutput, peerOutput) \
  static const bool BENCH_RATIO_NAME(__COUNTER__) =                   \
      ::bench::registerBothGive(#ours, #peer, expected, oursOutput, peerOutput)

#endif  // BENCHMARKS_WIN32_CHECKS_H
