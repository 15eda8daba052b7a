// Substrings in constant time as the text grows, and what a String made
// from a literal allocates.
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/AllocationCounter.h"
#include "quon/text/CWCharString.h"
#include "quon/text/String.h"

namespace {

// A slice from the middle of a UTF-16 text of |units| units to its end.
void BM_SubstringByPosition(benchmark::State& state) {
  std::wstring text(static_cast<std::size_t>(state.range(0)), L'\x4E2D');
  quon::String string = quon::String::copyWide(text.c_str());
  quon::StringPosition middle = string->getPosition(string->getLength() / 2);
  for (auto _ : state) {
    quon::P<quon::IString> slice = string->substring(middle, quon::StringPosition::END);
    benchmark::DoNotOptimize(slice.get());
  }
}
BENCHMARK(BM_SubstringByPosition)->Arg(512)->Arg(512 * 1024);

// The same by code-point indexes of a Latin-1 text, where an index is an
// offset.
void BM_SubstringByIndex(benchmark::State& state) {
  std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  quon::String string = quon::String::copyLatin1(text.c_str());
  int length = string->getLength();
  for (auto _ : state) {
    quon::P<quon::IString> slice = string->substring(length / 2, -1);
    benchmark::DoNotOptimize(slice.get());
  }
}
BENCHMARK(BM_SubstringByIndex)->Arg(1024)->Arg(1024 * 1024);

BENCH_RATIO(BM_SubstringByPosition / 524288, BM_SubstringByPosition / 512, 1.0);
BENCH_RATIO(BM_SubstringByIndex / 1048576, BM_SubstringByIndex / 1024, 1.0);

const wchar_t kLiteral[] = L"a literal of the library";

// A String over a wide literal: one object, no copy of the text.
void BM_StringFromLiteral(benchmark::State& state) {
  quon::String warm(L"warm");  // the shared UTF-16 encoding exists from here on
  bench::AllocationCounter counter;
  for (auto _ : state) {
    quon::String text(kLiteral);
    benchmark::DoNotOptimize(text.get());
  }
  state.counters["allocations"] = benchmark::Counter(counter.perIteration(state.iterations()));
}
BENCHMARK(BM_StringFromLiteral);

// The copying factory, for comparison: the object and its buffer.
void BM_StringCopyWide(benchmark::State& state) {
  bench::AllocationCounter counter;
  for (auto _ : state) {
    quon::String text = quon::String::copyWide(kLiteral);
    benchmark::DoNotOptimize(text.get());
  }
  state.counters["allocations"] = benchmark::Counter(counter.perIteration(state.iterations()));
}
BENCHMARK(BM_StringCopyWide);

BENCH_RATIO(BM_StringFromLiteral, BM_StringCopyWide, 1.0);
// Both hold the literal's text.
BENCH_SAME_OUTPUT(
    BM_StringFromLiteral, BM_StringCopyWide,
    [] { return quon::String(kLiteral)->compare(kLiteral, 0, -1); },
    [] { return quon::String::copyWide(kLiteral)->compare(kLiteral, 0, -1); });

}  // namespace
