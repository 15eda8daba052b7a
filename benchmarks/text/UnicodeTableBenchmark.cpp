// Lower-casing 1 MB of mixed text through the case table, code point by
// code point, against the system's CharLowerBuffW; each side writes a new
// buffer.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/text/UnicodeTable.h"

namespace {

// 512 Ki UTF-16 units: ASCII, Latin-1 supplement, Greek, Cyrillic and some
// CJK, in words of varying case.
const std::vector<wchar_t>& mixedText() {
  static const std::vector<wchar_t> text = [] {
    static const wchar_t* const kWords[] = {
        L"Hello ",
        L"WORLD ",
        L"The Quick Brown Fox ",
        L"\u00C0 la Fa\u00C7ADE ",
        L"\u00DCBER Stra\u00DFe ",
        L"\u0391\u03B8\u0397\u039D\u0391 ",
        L"\u03A3\u03BF\u03C6\u03AF\u03B1 ",
        L"\u041C\u043E\u0441\u041A\u0412\u0410 ",
        L"\u041F\u0440\u0438\u0432\u0435\u0442 ",
        L"\u4E2D\u6587\u5B57 ",
        L"\u65E5\u672C ",
        L"12345, ",
        L"\u00E9T\u00C9 ",
    };
    std::vector<wchar_t> t;
    const size_t units = 512 * 1024;
    t.reserve(units);
    for (size_t i = 0; t.size() < units; ++i) {
      for (const wchar_t* p = kWords[(i * 7) % (sizeof kWords / sizeof *kWords)]; *p; ++p)
        t.push_back(*p);
    }
    t.resize(units);
    return t;
  }();
  return text;
}

std::vector<wchar_t> lowerByTable(const std::vector<wchar_t>& in) {
  std::vector<wchar_t> out(in.size());
  const quon::UnicodeTable& table = quon::UnicodeTable::instance();
  for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<wchar_t>(table.mapLower(in[i]));
  return out;
}

std::vector<wchar_t> lowerBySystem(const std::vector<wchar_t>& in) {
  std::vector<wchar_t> out(in);
  CharLowerBuffW(out.data(), static_cast<DWORD>(out.size()));
  return out;
}

void BM_LowerUnicodeTable(benchmark::State& state) {
  const std::vector<wchar_t>& in = mixedText();
  for (auto _ : state) benchmark::DoNotOptimize(lowerByTable(in).data());
  state.SetBytesProcessed(state.iterations() * in.size() * sizeof(wchar_t));
}
BENCHMARK(BM_LowerUnicodeTable);

void BM_LowerCharLowerBuffW(benchmark::State& state) {
  const std::vector<wchar_t>& in = mixedText();
  for (auto _ : state) benchmark::DoNotOptimize(lowerBySystem(in).data());
  state.SetBytesProcessed(state.iterations() * in.size() * sizeof(wchar_t));
}
BENCHMARK(BM_LowerCharLowerBuffW);

BENCH_RATIO(BM_LowerUnicodeTable, BM_LowerCharLowerBuffW, 1.0);
BENCH_SAME_OUTPUT(
    BM_LowerUnicodeTable, BM_LowerCharLowerBuffW, [] { return lowerByTable(mixedText()); },
    [] { return lowerBySystem(mixedText()); });

}  // namespace
