// Lower-casing 1 MB of mixed text through the case table, against the
// system's CharLowerBuffW and the run time's towlower.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <cwctype>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/text/UnicodeTable.h"

namespace {

// 512 Ki UTF-16 units: ASCII, Latin-1 supplement, Greek, Cyrillic and some
// CJK, in words of varying case.
const std::vector<wchar_t>& mixedText() {
  static const std::vector<wchar_t> text = [] {
    static const wchar_t* const kWords[] = {
        L"Hello ", L"WORLD ", L"The Quick Brown Fox ", L"\u00C0 la Fa\u00C7ADE ",
        L"\u00DCBER Stra\u00DFe ", L"\u0391\u03B8\u0397\u039D\u0391 ",
        L"\u03A3\u03BF\u03C6\u03AF\u03B1 ",
        L"\u041C\u043E\u0441\u041A\u0412\u0410 ", L"\u041F\u0440\u0438\u0432\u0435\u0442 ",
        L"\u4E2D\u6587\u5B57 ", L"\u65E5\u672C ", L"12345, ", L"\u00E9T\u00C9 ",
    };
    std::vector<wchar_t> t;
    const size_t units = 512 * 1024;
    t.reserve(units);
    // Steps through the 13 words seven at a time: 0, 7, 1, 8, 2 and so on. As 7 and 13 share no
    // factor, each word comes up once before the order repeats.
    for (size_t i = 0; t.size() < units; ++i) {
      for (const wchar_t* p = kWords[(i * 7) % (sizeof kWords / sizeof *kWords)]; *p; ++p)
        t.push_back(*p);
    }
    // The last word can run past the target, so the text is cut back to exactly 524288 units.
    t.resize(units);
    return t;
  }();
  return text;
}

void BM_LowerUnicodeTable(benchmark::State& state) {
  const std::vector<wchar_t>& in = mixedText();
  std::vector<wchar_t> out(in.size());
  const quon::UnicodeTable& table = quon::UnicodeTable::instance();
  for (auto _ : state) {
    for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<wchar_t>(table.mapLower(in[i]));
    // Giving away the pointer and clobbering memory make the compiler keep the stores to |out|,
    // which nothing else reads.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * in.size() * sizeof(wchar_t));
}
BENCHMARK(BM_LowerUnicodeTable);

void BM_LowerCharLowerBuffW(benchmark::State& state) {
  const std::vector<wchar_t>& in = mixedText();
  std::vector<wchar_t> out(in.size());
  for (auto _ : state) {
    // CharLowerBuffW converts in place, so the input is copied afresh, inside the timed part.
    // Without the copy, rounds after the first would get text that is already lower case.
    std::memcpy(out.data(), in.data(), in.size() * sizeof(wchar_t));
    CharLowerBuffW(out.data(), static_cast<DWORD>(out.size()));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * in.size() * sizeof(wchar_t));
}
BENCHMARK(BM_LowerCharLowerBuffW);

void BM_LowerTowlower(benchmark::State& state) {
  const std::vector<wchar_t>& in = mixedText();
  std::vector<wchar_t> out(in.size());
  for (auto _ : state) {
    // What towlower maps outside ASCII depends on the C locale in force.
    for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<wchar_t>(std::towlower(in[i]));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * in.size() * sizeof(wchar_t));
}
BENCHMARK(BM_LowerTowlower);

BENCH_RATIO(BM_LowerUnicodeTable, BM_LowerCharLowerBuffW, 1.0);
BENCH_RATIO(BM_LowerUnicodeTable, BM_LowerTowlower, 1.0);

}  // namespace
