#include "benchmarks/Ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {
namespace {

struct Ratio {
  std::string ours, peer;
  double goal;
};

// Made on first use: registrations run from static initialisers of other files.
std::vector<Ratio>& ratios() {
  static std::vector<Ratio> list;
  return list;
}

// Keeps the CPU time per iteration of every run while the console shows them;
// with repetitions (--benchmark_repetitions), the median of the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 &&
          medianOf_.count(run.run_name.str()) == 0) {
        times_[run.run_name.str()] = run.GetAdjustedCPUTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medianOf_.insert(run.run_name.str());
        times_[run.run_name.str()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    if (ratios().empty()) return;
    std::printf("\n%-60s %10s %8s\n", "ours / peer", "ratio", "goal");
    for (const Ratio& r : ratios()) {
      auto a = times_.find(r.ours), b = times_.find(r.peer);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::string label = r.ours + " / " + r.peer;
      if (r.goal > 0)
        std::printf("%-60s %10.3f %8.2f\n", label.c_str(), a->second / b->second, r.goal);
      else
        std::printf("%-60s %10.3f %8s\n", label.c_str(), a->second / b->second, "-");
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medianOf_;
};

}  // namespace

bool registerRatio(const char* ours, const char* peer, double goal) {
  ratios().push_back({ours, peer, goal});
  return true;
}

int runAll(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
