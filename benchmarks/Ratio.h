#ifndef BENCHMARKS_RATIO_H
#define BENCHMARKS_RATIO_H

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// The figures of the benchmark program: ratios of medians between two
// benchmarks of one run, with the spread over repetitions, and time per KB
// as an input grows. A ratio between two different pieces of work is only
// printed when a check says they produce the same output; the program
// refuses to time anything otherwise.
namespace bench {

// Asks for the median time of benchmark |ours| divided by that of |peer|
// (full benchmark names, as Google Benchmark prints them). |goal| is the
// ratio aimed at (0 for none); it is printed beside the figure, never
// enforced. Unless both are one function at two arguments (the same name
// before the first '/'), the pair needs a BENCH_SAME_OUTPUT check.
bool registerRatio(const char* ours, const char* peer, double goal);

// Asks for time per KB of the benchmarks |family|/N, N being the input size
// in bytes, in a table of their own.
bool registerGrowth(const char* family);

// A check run once before any timing: |same| answers whether the two sides
// of the pair ours/peer produce the same output, |describe| tells both
// outputs when not.
bool registerCheck(const char* ours, const char* peer, std::function<bool()> same,
                   std::function<std::string()> describe);

// The program's run, answering its exit status. With --checks_only it
// verifies every benchmark name that a ratio or check refers to and runs
// every pair's check, timing nothing (0 when all pass and at least one ran,
// with no second thread left). Otherwise it runs the checks of the pairs
// that its Google Benchmark arguments select and, when they pass, those
// benchmarks, and prints the ratios and growth tables. An argument neither
// knows gives 1.
int runAll(int argc, char** argv);

template <class T, class = void>
struct HasSize : std::false_type {};
template <class T>
struct HasSize<T, std::void_t<decltype(std::declval<const T&>().size())>> : std::true_type {};

// A short account of an output for a failed check.
template <class T>
std::string describeOutput(const T& value) {
  if constexpr (std::is_arithmetic<T>::value)
    return std::to_string(value);
  else if constexpr (std::is_same<T, std::wstring>::value || std::is_same<T, std::string>::value)
    return std::to_string(value.size()) + " units";
  else if constexpr (HasSize<T>::value)
    return std::to_string(value.size()) + " elements";
  else
    return "a value";
}

// Checks ours() == peer() once; both are callables without arguments that
// do the pair's work on its input and answer what they produced. |describe|
// (given both outputs) tells how they differ when they do; the outputs are
// kept only until the check passes, so that large ones do not stay for the
// whole run.
template <class Ours, class Peer, class Describe>
bool registerSameOutput(const char* ours, const char* peer, Ours oursOutput, Peer peerOutput,
                        Describe describe) {
  using Output = decltype(oursOutput());
  auto outputs = std::make_shared<std::pair<Output, Output>>();
  return registerCheck(
      ours, peer,
      [=] {
        outputs->first = oursOutput();
        outputs->second = peerOutput();
        const bool same = outputs->first == outputs->second;
        if (same) *outputs = {};
        return same;
      },
      [=] { return describe(outputs->first, outputs->second); });
}

// As above, telling each output's size or value.
template <class Ours, class Peer>
bool registerSameOutput(const char* ours, const char* peer, Ours oursOutput, Peer peerOutput) {
  using Output = decltype(oursOutput());
  return registerSameOutput(
      ours, peer, oursOutput, peerOutput, [](const Output& oursGave, const Output& peerGave) {
        return "ours gave " + describeOutput(oursGave) + ", the peer " + describeOutput(peerGave);
      });
}

// Checks that ours() and peer() both answer what expected() answers (all
// three callables without arguments; expected() runs first): for outputs
// that the two sides would also share when both failed (no tick, no file
// left, no folder found).
template <class Expected, class Ours, class Peer>
bool registerBothGive(const char* ours, const char* peer, Expected expected, Ours oursOutput,
                      Peer peerOutput) {
  using Output = decltype(expected());
  struct Outputs {
    Output expected, ours, peer;
  };
  auto outputs = std::make_shared<Outputs>();
  return registerCheck(
      ours, peer,
      [=] {
        outputs->expected = expected();
        outputs->ours = oursOutput();
        outputs->peer = peerOutput();
        const bool same = outputs->ours == outputs->expected && outputs->peer == outputs->expected;
        if (same) *outputs = {};
        return same;
      },
      [=] {
        return "both should give " + describeOutput(outputs->expected) + "; ours gave " +
               describeOutput(outputs->ours) + ", the peer " + describeOutput(outputs->peer);
      });
}

}  // namespace bench

// At namespace scope in a benchmark file:
//   BENCH_RATIO(BM_PCopy, BM_SharedPtrCopy, 1.0);
//   BENCH_SAME_OUTPUT(BM_Find, BM_Wmemchr, [] { return ours(); }, [] { return peer(); });
//   BENCH_BOTH_GIVE(BM_Exists, BM_GetAttributes, [] { return true; }, [] { return ours(); },
//                   [] { return peer(); });
//   BENCH_GROWTH(BM_FindGrowth);
#define BENCH_RATIO_NAME2(n) benchRatio##n
#define BENCH_RATIO_NAME(n) BENCH_RATIO_NAME2(n)
#define BENCH_RATIO(ours, peer, goal) \
  static const bool BENCH_RATIO_NAME(__COUNTER__) = ::bench::registerRatio(#ours, #peer, goal)
#define BENCH_SAME_OUTPUT(ours, peer, oursOutput, peerOutput) \
  static const bool BENCH_RATIO_NAME(__COUNTER__) =           \
      ::bench::registerSameOutput(#ours, #peer, oursOutput, peerOutput)
#define BENCH_BOTH_GIVE(ours, peer, expected, oursOutput, peerOutput) \
  static const bool BENCH_RATIO_NAME(__COUNTER__) =                   \
      ::bench::registerBothGive(#ours, #peer, expected, oursOutput, peerOutput)
#define BENCH_GROWTH(family) \
  static const bool BENCH_RATIO_NAME(__COUNTER__) = ::bench::registerGrowth(#family)

#endif  // BENCHMARKS_RATIO_H
