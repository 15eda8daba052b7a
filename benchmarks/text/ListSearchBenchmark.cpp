// Growth of the list searches with the length of the text: a tokenising
// loop over line ends of which one never occurs, and counts and
// replacements with a list of 17 entries. Each runs at n, 2n, 4n and 8n;
// the goal is that every doubling of the text at most doubles the time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"

namespace {

// |lines| lines of "some text" ended by "\n" alone.
quon::String lines(int count) {
  std::wstring text;
  for (int i = 0; i < count; ++i) text += L"some text\n";
  return quon::String::copyWide(text.c_str());
}

void BM_TokensOnLineEnds(benchmark::State& state) {
  quon::String text = lines(static_cast<int>(state.range(0)));
  const wchar_t* const separators[] = {L"\r\n", L"\n"};
  quon::IString::WList list(separators);
  for (auto _ : state) {
    int tokens = 0;
    quon::StringPosition position = quon::StringPosition::START;
    while (!position.isEnd()) {
      benchmark::DoNotOptimize(text->nextTokenAnyOf(position, list, nullptr));
      ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TokensOnLineEnds)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000);
BENCH_RATIO(BM_TokensOnLineEnds / 10000, BM_TokensOnLineEnds / 5000, 2.0);
BENCH_RATIO(BM_TokensOnLineEnds / 20000, BM_TokensOnLineEnds / 10000, 2.0);
BENCH_RATIO(BM_TokensOnLineEnds / 40000, BM_TokensOnLineEnds / 20000, 2.0);

// Sixteen entries that never occur, then the one that does.
const wchar_t* const kSeventeen[] = {
    L"q0", L"q1", L"q2", L"q3", L"q4", L"q5", L"q6", L"q7", L"q8",
    L"q9", L"qa", L"qb", L"qc", L"qd", L"qe", L"qf", L"\n",
};

void BM_CountOfSeventeenEntries(benchmark::State& state) {
  quon::String text = lines(static_cast<int>(state.range(0)));
  quon::IString::WList list(kSeventeen);
  for (auto _ : state) benchmark::DoNotOptimize(text->countAnyOf(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CountOfSeventeenEntries)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000);
BENCH_RATIO(BM_CountOfSeventeenEntries / 10000, BM_CountOfSeventeenEntries / 5000, 2.0);
BENCH_RATIO(BM_CountOfSeventeenEntries / 20000, BM_CountOfSeventeenEntries / 10000, 2.0);
BENCH_RATIO(BM_CountOfSeventeenEntries / 40000, BM_CountOfSeventeenEntries / 20000, 2.0);

void BM_ReplaceOfSeventeenEntries(benchmark::State& state) {
  quon::String text = lines(static_cast<int>(state.range(0)));
  quon::IString::WList list(kSeventeen);
  for (auto _ : state) benchmark::DoNotOptimize(text->replaceAnyOf(list, L"\r\n"));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplaceOfSeventeenEntries)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000);
BENCH_RATIO(BM_ReplaceOfSeventeenEntries / 10000, BM_ReplaceOfSeventeenEntries / 5000, 2.0);
BENCH_RATIO(BM_ReplaceOfSeventeenEntries / 20000, BM_ReplaceOfSeventeenEntries / 10000, 2.0);
BENCH_RATIO(BM_ReplaceOfSeventeenEntries / 40000, BM_ReplaceOfSeventeenEntries / 20000, 2.0);

}  // namespace
