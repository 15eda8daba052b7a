#include "benchmarks/Ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Threads.h"

namespace bench {
namespace {

struct Ratio {
  std::string ours, peer;
  double goal;
};

struct Check {
  std::string ours, peer;
  std::function<bool()> same;
  std::function<std::string()> describe;
};

// Made on first use: registrations run from static initialisers of other files.
std::vector<Ratio>& ratios() {
  static std::vector<Ratio> list;
  return list;
}

std::vector<Check>& checks() {
  static std::vector<Check> list;
  return list;
}

std::vector<std::string>& growthFamilies() {
  static std::vector<std::string> list;
  return list;
}

std::string familyOf(const std::string& name) { return name.substr(0, name.find('/')); }

// Whether a ratio and a check name the same pair.
bool samePair(const Ratio& r, const Check& c) { return r.ours == c.ours && r.peer == c.peer; }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Quartile |q| (1 or 3) of |values|, between neighbours as needed.
double quartile(std::vector<double> values, int q) {
  std::sort(values.begin(), values.end());
  const double at = (values.size() - 1) * q / 4.0;
  const std::size_t below = static_cast<std::size_t>(at);
  if (below + 1 >= values.size()) return values[below];
  return values[below] + (at - below) * (values[below + 1] - values[below]);
}

// Whether the program's --benchmark_filter selects |name| (a leading '-'
// turns it into "everything but").
bool selected(const std::string& name) {
  std::string filter = benchmark::GetBenchmarkFilter();
  bool negated = !filter.empty() && filter[0] == '-';
  if (negated) filter.erase(0, 1);
  if (filter.empty() || filter == "all" || filter == ".") return !negated;
  return std::regex_search(name, std::regex(filter)) != negated;
}

// Every ratio between two pieces of work needs a check of their outputs;
// the checks of the selected pairs run once. False, after a message naming
// the pair, when a selected pair has none or its check fails. |ran| counts
// the checks that ran.
bool checkPairs(int* ran) {
  bool good = true;
  for (const Ratio& r : ratios()) {
    if (familyOf(r.ours) == familyOf(r.peer)) continue;
    if (!selected(r.ours) && !selected(r.peer)) continue;
    bool found = std::any_of(checks().begin(), checks().end(),
                             [&](const Check& c) { return samePair(r, c); });
    if (!found) {
      std::fprintf(stderr, "pair %s / %s: no check that both do the same work\n", r.ours.c_str(),
                   r.peer.c_str());
      good = false;
    }
  }
  *ran = 0;
  int passed = 0;
  for (const Check& c : checks()) {
    if (!selected(c.ours) && !selected(c.peer)) continue;
    ++*ran;
    if (c.same()) {
      ++passed;
    } else {
      std::fprintf(stderr, "pair %s / %s: the outputs differ (%s)\n", c.ours.c_str(),
                   c.peer.c_str(), c.describe().c_str());
      good = false;
    }
  }
  std::fprintf(stderr, "%d of %d pair checks passed\n", passed, *ran);
  return good;
}

// The full names of every registered benchmark, as the program lists them
// (only with --benchmark_list_tests=true, else it would run them all).
std::set<std::string> benchmarkNames() {
  std::ostringstream listing;
  benchmark::ConsoleReporter lister;
  lister.SetOutputStream(&listing);
  lister.SetErrorStream(&listing);
  benchmark::RunSpecifiedBenchmarks(&lister, ".");
  std::set<std::string> names;
  std::istringstream lines(listing.str());
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) names.insert(line);
  return names;
}

// Whether every ratio and check names benchmarks that exist, and every
// growth family has sizes: a renamed benchmark would otherwise drop its
// figure from the table without a word. False after a message for each.
bool namesExist() {
  const std::set<std::string> names = benchmarkNames();
  bool good = true;
  auto need = [&](const std::string& name, const char* what) {
    if (names.count(name)) return;
    std::fprintf(stderr, "%s names %s, which is no benchmark\n", what, name.c_str());
    good = false;
  };
  for (const Ratio& r : ratios()) {
    need(r.ours, "a ratio");
    need(r.peer, "a ratio");
  }
  for (const Check& c : checks()) {
    need(c.ours, "a check");
    need(c.peer, "a check");
    bool paired = std::any_of(ratios().begin(), ratios().end(),
                              [&](const Ratio& r) { return samePair(r, c); });
    if (!paired) {
      std::fprintf(stderr, "the check of %s / %s belongs to no ratio\n", c.ours.c_str(),
                   c.peer.c_str());
      good = false;
    }
  }
  for (const std::string& family : growthFamilies()) {
    const std::string prefix = family + "/";
    bool sized = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      return name.compare(0, prefix.size(), prefix) == 0;
    });
    if (!sized) {
      std::fprintf(stderr, "the growth family %s has no sized benchmark\n", family.c_str());
      good = false;
    }
  }
  return good;
}

// Removes |flag| from the arguments; whether it was there.
bool takeFlag(int* argc, char** argv, const char* flag) {
  for (int i = 1; i < *argc; ++i) {
    if (std::strcmp(argv[i], flag) != 0) continue;
    for (int j = i; j + 1 <= *argc; ++j) argv[j] = argv[j + 1];
    --*argc;
    return true;
  }
  return false;
}

// Keeps the time per iteration of every repetition of every benchmark, and
// shows only the median of each on the console when there are repetitions.
// Wall-clock time: the processor time Wine reports moves in steps of a
// scheduler tick, too coarse for one repetition; the medians of interleaved
// repetitions take care of a busy machine instead.
// |bytes| in whole MB or KB where it is one ("64 KB"), else in bytes.
std::string sizeText(long long bytes) {
  if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " B";
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
        times_[run.benchmark_name()].push_back(run.real_accumulated_time /
                                               static_cast<double>(run.iterations));
      }
      const bool repeated = run.repetitions > 1;
      if (!repeated || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
        shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  void printRatios() const {
    bool header = false;
    for (const Ratio& r : ratios()) {
      auto a = times_.find(r.ours), b = times_.find(r.peer);
      if (a == times_.end() || b == times_.end()) continue;
      if (!header) {
        std::printf("\n%-44s %-44s %8s %7s %6s\n", "benchmark", "peer", "median", "spread", "goal");
        header = true;
      }
      const double ratio = median(a->second) / median(b->second);
      // The interquartile range of the ratios of the repetitions, taken in
      // order, against the median ratio.
      std::vector<double> each;
      for (std::size_t i = 0; i < std::min(a->second.size(), b->second.size()); ++i)
        each.push_back(a->second[i] / b->second[i]);
      const double spread = quartile(each, 3) - quartile(each, 1);
      char goal[16] = "-";
      if (r.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", r.goal);
      std::printf("%-44s %-44s %8.3f %6.1f%% %6s\n", r.ours.c_str(), r.peer.c_str(), ratio,
                  100 * spread / ratio, goal);
    }
  }

  void printGrowth() const {
    bool header = false;
    for (const std::string& family : growthFamilies()) {
      std::map<long long, double> perKb;  // input bytes -> median seconds per KB
      const std::string prefix = family + "/";
      for (const auto& [name, times] : times_) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string size = name.substr(prefix.size());
        if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos) continue;
        const double bytes = std::atof(size.c_str());
        perKb[static_cast<long long>(bytes)] = median(times) / (bytes / 1024);
      }
      if (perKb.empty()) continue;
      if (!header) {
        std::printf("\n%-44s %s\n", "time per KB (ns)",
                    "by input size, smallest first; last/first (sizes)");
        header = true;
      }
      std::printf("%-44s", family.c_str());
      for (const auto& [bytes, seconds] : perKb) std::printf(" %9.1f", seconds * 1e9);
      std::printf("   %.2f (%s to %s)\n", perKb.rbegin()->second / perKb.begin()->second,
                  sizeText(perKb.begin()->first).c_str(), sizeText(perKb.rbegin()->first).c_str());
    }
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

// The macros spell a name from its tokens, and a formatter may set blanks
// between them ("BM_X / 100"); a benchmark name holds none.
std::string benchmarkName(const char* spelled) {
  std::string name(spelled);
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

}  // namespace

bool registerRatio(const char* ours, const char* peer, double goal) {
  ratios().push_back({benchmarkName(ours), benchmarkName(peer), goal});
  return true;
}

bool registerGrowth(const char* family) {
  growthFamilies().push_back(benchmarkName(family));
  return true;
}

bool registerCheck(const char* ours, const char* peer, std::function<bool()> same,
                   std::function<std::string()> describe) {
  checks().push_back(
      {benchmarkName(ours), benchmarkName(peer), std::move(same), std::move(describe)});
  return true;
}

int runAll(int argc, char** argv) {
  // --checks_only: every name is verified and every pair's check runs; no
  // benchmark is timed. CI runs the program so, as a test.
  const bool checksOnly = takeFlag(&argc, argv, "--checks_only");
  // Then the program only lists its benchmarks, which namesExist reads.
  std::vector<char*> arguments(argv, argv + argc);
  char listOnly[] = "--benchmark_list_tests=true";
  if (checksOnly) arguments.push_back(listOnly);
  argc = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  argv = arguments.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (checksOnly) {
    const bool named = namesExist();
    int ran = 0;
    const bool same = checkPairs(&ran);
    if (ran == 0) std::fprintf(stderr, "no pair check ran\n");
    benchmark::Shutdown();
    const bool alone = testing_support::onlyThisThreadIsLeft("The benchmark program");
    return named && same && ran > 0 && alone ? 0 : 1;
  }
  int ran = 0;
  if (!checkPairs(&ran)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  reporter.printGrowth();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
