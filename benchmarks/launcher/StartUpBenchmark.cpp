// Start-up of restorix2013 against a bare program (BareLauncher.cpp): the
// time from CreateProcessW to the engine's StartZapit, less the time the
// splash (or the bare program's window) was on screen; making the window
// and its pictures counts. Each program runs from a folder of its own under
// the build's benchdata folder, beside time-stamping stand-ins of the two
// libraries; the counters tell where the time goes.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "benchmarks/Ratio.h"

namespace {

std::wstring programFolder() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, path, sizeof(path) / sizeof(path[0]));
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// A folder benchdata\startup-|name| beside the build's bin folder holding
// |program| (from bin\ or, for the bare one, standins\timed\) and the two
// time-stamping libraries; made once, refreshed on every run of the
// benchmark program.
std::wstring installation(const std::wstring& name, const std::wstring& program,
                          const std::wstring& programFrom) {
  const std::wstring bin = programFolder();
  const std::wstring timed = bin + L"..\\standins\\timed\\";
  const std::wstring data = bin + L"..\\benchdata\\";
  const std::wstring folder = data + L"startup-" + name + L"\\";
  CreateDirectoryW(data.c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  bool copied = CopyFileW((programFrom + program).c_str(), (folder + program).c_str(), FALSE);
  for (const wchar_t* library : {L"cvd_spti.dll", L"mvxcore.dll"})
    copied = copied && CopyFileW((timed + library).c_str(), (folder + library).c_str(), FALSE);
  return copied ? folder : std::wstring();
}

// The moments of one run, in performance-counter ticks; 0 for one that was
// not noted.
struct Moments {
  long long created = 0;  // just before CreateProcessW
  std::map<std::wstring, long long> noted;

  long long at(const wchar_t* name) const {
    auto found = noted.find(name);
    return found == noted.end() ? 0 : found->second;
  }
  bool complete() const {
    for (const wchar_t* name : {L"drivesLoaded", L"initDrives", L"windowShown", L"windowGone",
                                L"engineLoaded", L"StartZapit"}) {
      if (at(name) == 0) return false;
    }
    return true;
  }
};

std::map<std::wstring, long long> readTimes(const std::wstring& file) {
  std::map<std::wstring, long long> noted;
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return noted;
  std::wstring text(GetFileSize(handle, nullptr) / sizeof(wchar_t), L'\0');
  DWORD read = 0;
  ReadFile(handle, &text[0], static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr);
  CloseHandle(handle);
  for (std::size_t line = 0; line < text.size();) {
    std::size_t end = text.find(L'\n', line);
    if (end == std::wstring::npos) end = text.size();
    std::size_t equals = text.find(L'=', line);
    if (equals < end) noted[text.substr(line, equals - line)] = _wtoi64(&text[equals + 1]);
    line = end + 1;
  }
  return noted;
}

// Runs |program| of |folder| to its end; incomplete moments when it could
// not start or ran longer than 30 s.
Moments run(const std::wstring& folder, const std::wstring& program) {
  Moments moments;
  const std::wstring times = folder + L"times.log";
  DeleteFileW(times.c_str());
  std::wstring commandLine = L"\"" + folder + program + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER before;
  QueryPerformanceCounter(&before);
  if (!CreateProcessW((folder + program).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                      nullptr, folder.c_str(), &startup, &process)) {
    return moments;
  }
  moments.created = before.QuadPart;
  bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (ended) moments.noted = readTimes(times);
  return moments;
}

double seconds(long long ticks) {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  return static_cast<double>(ticks) / frequency;
}

// Start-up less the time on screen, in seconds.
double startUpTime(const Moments& m) {
  return seconds(m.at(L"StartZapit") - m.created - (m.at(L"windowGone") - m.at(L"windowShown")));
}

void measure(benchmark::State& state, const std::wstring& folder, const std::wstring& program) {
  if (folder.empty()) {
    state.SkipWithError("could not install the program and its stand-ins");
    return;
  }
  std::map<std::string, double> phases;
  for (auto _ : state) {
    Moments m = run(folder, program);
    if (!m.complete()) {
      state.SkipWithError("the run ended without noting every moment");
      return;
    }
    state.SetIterationTime(startUpTime(m));
    // Milliseconds from one moment to the next, summed over iterations.
    phases["toDrives"] += 1e3 * seconds(m.at(L"drivesLoaded") - m.created);
    phases["toWindow"] += 1e3 * seconds(m.at(L"windowShown") - m.at(L"drivesLoaded"));
    phases["onScreen"] += 1e3 * seconds(m.at(L"windowGone") - m.at(L"windowShown"));
    phases["toEngine"] += 1e3 * seconds(m.at(L"engineLoaded") - m.at(L"windowGone"));
    phases["toStart"] += 1e3 * seconds(m.at(L"StartZapit") - m.at(L"engineLoaded"));
  }
  for (const auto& [name, total] : phases)
    state.counters[name] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

const std::wstring& launcherFolder() {
  static const std::wstring folder =
      installation(L"restorix2013", L"restorix2013.exe", programFolder());
  return folder;
}

const std::wstring& bareFolder() {
  static const std::wstring folder =
      installation(L"bare", L"BareLauncher.exe", programFolder() + L"..\\standins\\timed\\");
  return folder;
}

void BM_LauncherStartUp(benchmark::State& state) {
  measure(state, launcherFolder(), L"restorix2013.exe");
}
BENCHMARK(BM_LauncherStartUp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BareStartUp(benchmark::State& state) { measure(state, bareFolder(), L"BareLauncher.exe"); }
BENCHMARK(BM_BareStartUp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCH_RATIO(BM_LauncherStartUp / iterations : 3 / manual_time,
            BM_BareStartUp / iterations : 3 / manual_time, 1.2);
// Both reach the engine, having shown their window and taken it down.
BENCH_SAME_OUTPUT(
    BM_LauncherStartUp / iterations : 3 / manual_time,
    BM_BareStartUp / iterations : 3 / manual_time,
    [] { return run(launcherFolder(), L"restorix2013.exe").complete(); },
    [] { return run(bareFolder(), L"BareLauncher.exe").complete(); });

}  // namespace
