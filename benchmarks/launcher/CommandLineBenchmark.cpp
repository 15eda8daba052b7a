// The engine record of an "-autoplay" command line as the line grows: the
// record builder walks every token of it.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/Ratio.h"
#include "launcher/CTovrinApp.h"
#include "launcher/ProductSettings.h"

namespace {

constexpr long kKB = 1024;

const ProductSettings& settings() {
  static const ProductSettings kSettings = {
      /*registryKey=*/"QuonBenchmarks\\Product",
      /*productDisplayName=*/"Product",
      /*reportAddress=*/"http://report.test/report",
      /*startModeName=*/"ZPAIT_DATACD",
      /*productRegistryPath=*/L"Software\\QuonBenchmarks\\Product",
      /*buildStrings=*/{"1", "2", "3", "4", "5", "6"},
      /*buildFields=*/{0, 0, 0},
      /*buildFlags=*/0,
      /*buildValue=*/0,
      /*authoringFlag=*/0,
  };
  return kSettings;
}

// "-autoplay", then unknown tokens up to |bytes| bytes of UTF-16, then a
// drive and "-rip": the walk passes every token.
std::wstring autoplayLine(long bytes) {
  const std::wstring end = L" -selectdrive E: -rip";
  std::wstring line = L"-autoplay";
  while (2 * static_cast<long>(line.size() + end.size()) + 4 <= bytes) line += L" x";
  return line + end;
}

void BM_AutoplayRecord(benchmark::State& state) {
  CTovrinApp app(settings());
  app.AttachProcess(GetModuleHandleW(nullptr), autoplayLine(state.range(0)).c_str());
  for (auto _ : state) {
    app.BuildEngineParams();
    benchmark::DoNotOptimize(app.GetEngineParams().mode);
  }
  if (app.GetEngineParams().drive == nullptr) state.SkipWithError("the drive was not found");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AutoplayRecord)->Arg(kKB)->Arg(2 * kKB)->Arg(4 * kKB)->Arg(8 * kKB);
BENCH_GROWTH(BM_AutoplayRecord);

}  // namespace
