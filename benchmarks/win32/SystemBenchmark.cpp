// The system object's worker step, window timer, sub-system lookup and
// folder test, and the registry store, against the bare Windows calls (or
// the standard map) that do the same work.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cwctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/Handles.h"
#include "quon/core/CObject.h"
#include "quon/core/Cast.h"
#include "quon/core/P.h"
#include "quon/core/values/CInt.h"
#include "quon/core/values/IInt.h"
#include "quon/core/workers/IAction.h"
#include "quon/core/workers/IWorker.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/registry/CRegistryValueStore.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/window/CWindowTimer.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::CRegistryValueStore;
using quon::win32::CSystem;
using quon::win32::CWindowTimer;
using quon::win32::internal::WideText;

// Does nothing when told to work, so the step's time is the system's own handling. The last work
// time stays 0 and the interval stays as given, whatever has run.
class CNoOpWorker : public quon::CObject, public virtual quon::IWorker {
 public:
  explicit CNoOpWorker(int interval) : interval_(interval) {}
  void doWork() override {}
  std::int64_t getLastWorkTime() override { return 0; }
  int getInterval() override { return interval_; }
  void attachManager(quon::IWorkerManager*) override {}
  void detachManager(quon::IWorkerManager*) override {}

 private:
  int interval_;
};

// Counts its runs.
class CCountedAction : public quon::CObject, public virtual quon::IAction {
 public:
  void run() override { ++runs; }
  int runs = 0;
};

// A plain window of the calling thread; its messages go to DefWindowProcW
// except WM_TIMER and WM_USER, which it counts. One at a time: a new one
// starts both counts at 0.
class PlainWindow {
 public:
  PlainWindow() {
    ticks = 0;
    posts = 0;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &PlainWindow::procedure;
    windowClass.lpszClassName = L"quon.benchmarks.PlainWindow";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~PlainWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }
  static int ticks;
  static int posts;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) ++ticks;
    if (message == WM_USER) ++posts;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  HWND window_;
};

int PlainWindow::ticks = 0;
int PlainWindow::posts = 0;

// Handles the thread's messages until the count reaches wanted, which is a total and not an
// increase. The count grows inside DispatchMessageW, hence the reference. GetMessageW blocks while
// the queue is empty; WM_QUIT (0) or an error (-1) ends the wait early.
void pumpUntilTicks(const int& ticks, int wanted) {
  MSG message;
  while (ticks < wanted && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Handles what earlier work left in the thread's queue before timing begins; PeekMessageW returns
// at once when nothing is left.
void drainQueue() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The system with ten workers, one of which sets the system's own timer to
// a tick once in 100 s, and the action that each step posts.
class WorkerStep {
 public:
  WorkerStep()
      : system_(P<CSystem>::adopt(new CSystem)),
        slow_(P<CNoOpWorker>::adopt(new CNoOpWorker(100000))),
        action_(P<CCountedAction>::adopt(new CCountedAction)) {
    system_->addWorker(slow_.get());
    system_->workerChanged(slow_.get());
    for (int i = 0; i < 9; ++i) {
      workers_.push_back(P<CNoOpWorker>::adopt(new CNoOpWorker(0)));
      system_->addWorker(workers_.back().get());
    }
    drainQueue();
  }
  ~WorkerStep() {
    for (const P<CNoOpWorker>& worker : workers_) system_->removeWorker(worker.get());
    system_->removeWorker(slow_.get());
  }

  // One worker step with the action posted, its drain finding nothing; the
  // action's runs so far.
  int run() {
    system_->postAction(action_.get());
    system_->doWork();
    return action_->runs;
  }

 private:
  P<CSystem> system_;
  P<CNoOpWorker> slow_;
  std::vector<P<CNoOpWorker>> workers_;
  P<CCountedAction> action_;
};

// One message posted to |window|, taken and dispatched; the window's count
// of them so far.
int postPeekDispatch(const PlainWindow& window) {
  MSG message;
  PostMessageW(window.get(), WM_USER, 0, 0);
  PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  DispatchMessageW(&message);
  return PlainWindow::posts;
}

void BM_SystemWorkerStep(benchmark::State& state) {
  WorkerStep step;
  for (auto _ : state) benchmark::DoNotOptimize(step.run());
}
BENCHMARK(BM_SystemWorkerStep)->Unit(benchmark::kMicrosecond);

void BM_PostPeekDispatch(benchmark::State& state) {
  PlainWindow window;
  drainQueue();
  for (auto _ : state) benchmark::DoNotOptimize(postPeekDispatch(window));
}
BENCHMARK(BM_PostPeekDispatch)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_SystemWorkerStep, BM_PostPeekDispatch, 1.0);

// Each step handles the one item posted before it.
constexpr int kCheckedSteps = 3;
BENCH_BOTH_GIVE(
    BM_SystemWorkerStep, BM_PostPeekDispatch, [] { return kCheckedSteps; },
    [] {
      WorkerStep step;
      int runs = 0;
      for (int i = 0; i < kCheckedSteps; ++i) runs = step.run();
      return runs;
    },
    [] {
      PlainWindow window;
      drainQueue();
      int posts = 0;
      for (int i = 0; i < kCheckedSteps; ++i) posts = postPeekDispatch(window);
      return posts;
    });

// Both timers tick every 20 ms; an iteration's time is the mean period over
// 50 ticks.
constexpr int kTimerPeriod = 20;
// Mean tick period over 50 ticks at 20 ms, as the iteration's time.
constexpr int kTicks = 50;

class CTickCounter : public quon::CObject, public virtual CWindowTimer::ITimerListener {
 public:
  void onTimer(CWindowTimer*) override { ++ticks; }
  int ticks = 0;
};

// Counter ticks divided by ticks per second; the cast comes before the division so the fraction
// survives. At 10,000,000 ticks a second, 200,000 ticks give 0.02 s.
double secondsSince(LARGE_INTEGER start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// What one run of a timer delivered: the ticks counted, and the mean period
// between them after the first.
struct TimerRun {
  int ticks;
  double period;
};

// Pumps a started timer for one tick, then for |periods| more, counted in
// |ticks|.
TimerRun timeTicks(const int& ticks, int periods) {
  pumpUntilTicks(ticks, 1);
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  pumpUntilTicks(ticks, periods + 1);
  return TimerRun{ticks, secondsSince(start) / periods};
}

// The library's window timer with a counter listening.
class CountedWindowTimer {
 public:
  CountedWindowTimer()
      : timer_(P<CWindowTimer>::adopt(new CWindowTimer(nullptr, kTimerPeriod))),
        counter_(P<CTickCounter>::adopt(new CTickCounter)) {
    timer_->addTimerListener(counter_.get());
  }
  ~CountedWindowTimer() { timer_->removeTimerListener(counter_.get()); }

  TimerRun run(int periods) {
    counter_->ticks = 0;
    timer_->start();
    const TimerRun run = timeTicks(counter_->ticks, periods);
    timer_->stop();
    return run;
  }

 private:
  P<CWindowTimer> timer_;
  P<CTickCounter> counter_;
};

// The bare Windows timer on a plain window, with CWindowTimer's id.
TimerRun rawTimerRun(const PlainWindow& window, int periods) {
  PlainWindow::ticks = 0;
  SetTimer(window.get(), CWindowTimer::kTimerId, kTimerPeriod, nullptr);
  const TimerRun run = timeTicks(PlainWindow::ticks, periods);
  KillTimer(window.get(), CWindowTimer::kTimerId);
  return run;
}

void BM_WindowTimerPeriod(benchmark::State& state) {
  CountedWindowTimer timer;
  for (auto _ : state) state.SetIterationTime(timer.run(kTicks).period);
}
BENCHMARK(BM_WindowTimerPeriod)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RawTimerPeriod(benchmark::State& state) {
  PlainWindow window;
  for (auto _ : state) state.SetIterationTime(rawTimerRun(window, kTicks).period);
}
BENCHMARK(BM_RawTimerPeriod)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// The names as the program lists them, with the options. The table
// compares wall times per iteration, which with manual time are the mean
// periods.
const char kWindowTimerPeriod[] = "BM_WindowTimerPeriod/iterations:3/manual_time";
const char kRawTimerPeriod[] = "BM_RawTimerPeriod/iterations:3/manual_time";
const bool kTimerRatio = bench::registerRatio(kWindowTimerPeriod, kRawTimerPeriod, 1.05);
// Both deliver every tick asked for; the check asks for 3 periods instead of
// 50, through the same runs.
constexpr int kCheckedPeriods = 3;
const bool kTimerChecked = bench::registerBothGive(
    kWindowTimerPeriod, kRawTimerPeriod, [] { return kCheckedPeriods + 1; },
    [] { return CountedWindowTimer().run(kCheckedPeriods).ticks; },
    [] { return rawTimerRun(PlainWindow(), kCheckedPeriods).ticks; });

const wchar_t kBenchParent[] = L"Software\\quon-benchmarks";
const wchar_t kBenchKey[] = L"Software\\quon-benchmarks\\SystemBenchmark";
const wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// A key of the benchmark's own with one string value, deleted afterwards
// with the parent it made (which stays while it holds other keys).
class BenchKey {
 public:
  BenchKey() {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kBenchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    key_.reset(key);
    const wchar_t value[] = L"C:\\Users\\someone\\Documents";
    RegSetValueExW(key_.get(), L"Personal", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   sizeof value);
  }
  ~BenchKey() {
    RegDeleteValueW(key_.get(), L"Personal");
    key_.reset();
    RegDeleteKeyW(HKEY_CURRENT_USER, kBenchKey);
    RegDeleteKeyW(HKEY_CURRENT_USER, kBenchParent);
  }

 private:
  bench::ScopedKey key_;
};

bench::ScopedKey openKey(const wchar_t* path) {
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
  return bench::ScopedKey(key);
}

// The first query has no buffer and gives the size in bytes; the second fetches the data. 54 bytes
// make 27 units, the stored terminator included. A missing value gives an empty string after one
// query.
std::wstring queryString(HKEY key, const wchar_t* name) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
  std::wstring text(size / 2, L'\0');
  RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&text[0]), &size);
  return text;
}

// The peers' texts hold the zero that ends the stored value; ours end
// before it.
std::wstring withoutStoredZero(std::wstring text) {
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

const wchar_t kPersonal[] = L"Personal";

void BM_RegistryStoreGetString(benchmark::State& state) {
  BenchKey key;
  CRegistryValueStore store(HKEY_CURRENT_USER, String(kBenchKey), CRegistryValueStore::kRead);
  const String name(kPersonal);
  for (auto _ : state) benchmark::DoNotOptimize(store.getString(name, String(), nullptr));
}
BENCHMARK(BM_RegistryStoreGetString)->Unit(benchmark::kMicrosecond);

void BM_RegQueryValueTwice(benchmark::State& state) {
  BenchKey benchKey;
  const bench::ScopedKey key = openKey(kBenchKey);
  for (auto _ : state) benchmark::DoNotOptimize(queryString(key.get(), kPersonal));
}
BENCHMARK(BM_RegQueryValueTwice)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_RegistryStoreGetString, BM_RegQueryValueTwice, 1.1);
BENCH_SAME_OUTPUT(
    BM_RegistryStoreGetString, BM_RegQueryValueTwice,
    [] {
      BenchKey key;
      CRegistryValueStore store(HKEY_CURRENT_USER, String(kBenchKey), CRegistryValueStore::kRead);
      return WideText(store.getString(String(kPersonal), String(), nullptr)).toWString();
    },
    [] {
      BenchKey benchKey;
      return withoutStoredZero(queryString(openKey(kBenchKey).get(), kPersonal));
    });

const wchar_t kDesktop[] = L"Desktop";

// The Shell Folders lookup: a store made, read and dropped per call.
String shellFolder(const String& path, const String& name) {
  CRegistryValueStore store(HKEY_CURRENT_USER, path, CRegistryValueStore::kRead);
  return store.getString(name, String(), nullptr);
}

std::wstring regOpenQueryClose(const wchar_t* name) {
  return queryString(openKey(kShellFolders).get(), name);
}

void BM_ShellFoldersLookup(benchmark::State& state) {
  const String path(kShellFolders);
  const String name(kDesktop);
  for (auto _ : state) benchmark::DoNotOptimize(shellFolder(path, name));
}
BENCHMARK(BM_ShellFoldersLookup)->Unit(benchmark::kMicrosecond);

void BM_RegOpenQueryClose(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(regOpenQueryClose(kDesktop));
}
BENCHMARK(BM_RegOpenQueryClose)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_ShellFoldersLookup, BM_RegOpenQueryClose, 1.1);
// Only read: the prefix's own Desktop entry, which every prefix has.
BENCH_SAME_OUTPUT(
    BM_ShellFoldersLookup, BM_RegOpenQueryClose,
    [] { return WideText(shellFolder(String(kShellFolders), String(kDesktop))).toWString(); },
    [] { return withoutStoredZero(regOpenQueryClose(kDesktop)); });

constexpr int kSubSystems = 100;
// The lookups walk the names in this stride, which meets every one.
constexpr int kStride = 37;

std::wstring subSystemName(int index) { return L"Quon.SubSystem.Kind" + std::to_wstring(index); }

// The system with kSubSystems sub-systems, each a CInt of its index under
// its name.
class SubSystems {
 public:
  SubSystems() : system_(P<CSystem>::adopt(new CSystem)) {
    for (int i = 0; i < kSubSystems; ++i) {
      const std::wstring name = subSystemName(i);
      names_.push_back(String::copyWideChars(name.data(), static_cast<int>(name.size())));
      system_->registerSubSystem(names_.back(), quon::CInt::create(i).get());
    }
  }
  P<quon::IBase> find(int index) { return system_->getSubSystem(names_[index]); }

 private:
  P<CSystem> system_;
  std::vector<String> names_;
};

// The same in a map by lower-case name, the case folded for each lookup.
class LowerCaseMap {
 public:
  LowerCaseMap() {
    for (int i = 0; i < kSubSystems; ++i) {
      names_.push_back(subSystemName(i));
      map_[lowerCase(names_.back())] = quon::CInt::create(i);
    }
  }
  P<quon::IBase> find(int index) {
    auto found = map_.find(lowerCase(names_[index]));
    return found != map_.end() ? found->second : P<quon::IBase>();
  }

 private:
  static std::wstring lowerCase(std::wstring key) {
    for (wchar_t& unit : key) unit = static_cast<wchar_t>(std::towlower(unit));
    return key;
  }

  std::unordered_map<std::wstring, P<quon::IBase>> map_;
  std::vector<std::wstring> names_;
};

template <class Table>
void findInStride(benchmark::State& state, Table& table) {
  int next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.find(next));
    next = (next + kStride) % kSubSystems;
  }
}

// The values of the objects found, in the benchmarks' order; -1 for one
// that is not a CInt.
template <class Table>
std::vector<int> valuesInStride(Table table) {
  std::vector<int> values;
  for (int i = 0, next = 0; i < kSubSystems; ++i, next = (next + kStride) % kSubSystems) {
    quon::IInt* value = quon::probeCast<quon::IInt>(table.find(next).get());
    values.push_back(value ? value->getValue() : -1);
  }
  return values;
}

void BM_GetSubSystem(benchmark::State& state) {
  SubSystems table;
  findInStride(state, table);
}
BENCHMARK(BM_GetSubSystem)->Unit(benchmark::kNanosecond);

void BM_UnorderedMapLowerCaseFind(benchmark::State& state) {
  LowerCaseMap table;
  findInStride(state, table);
}
BENCHMARK(BM_UnorderedMapLowerCaseFind)->Unit(benchmark::kNanosecond);
BENCH_RATIO(BM_GetSubSystem, BM_UnorderedMapLowerCaseFind, 2.0);
BENCH_SAME_OUTPUT(
    BM_GetSubSystem, BM_UnorderedMapLowerCaseFind, [] { return valuesInStride(SubSystems()); },
    [] { return valuesInStride(LowerCaseMap()); });

std::wstring windowsFolder() {
  wchar_t folder[MAX_PATH];
  GetWindowsDirectoryW(folder, MAX_PATH);
  return folder;
}

// The folder's own entry, which GetFileAttributesW answers for a folder.
std::wstring windowsFolderEntry() { return windowsFolder() + L"\\."; }

// The system and the URI of the Windows folder.
struct WindowsFolderOfSystem {
  WindowsFolderOfSystem()
      : system(P<CSystem>::adopt(new CSystem)),
        uri(system->pathToURI(String::copyWide(windowsFolder().c_str()))) {}
  P<CSystem> system;
  P<quon::IURI> uri;
};

void BM_FolderExists(benchmark::State& state) {
  WindowsFolderOfSystem folder;
  for (auto _ : state) benchmark::DoNotOptimize(folder.system->folderExists(folder.uri.get()));
}
BENCHMARK(BM_FolderExists)->Unit(benchmark::kMicrosecond);

void BM_GetFileAttributes(benchmark::State& state) {
  const std::wstring folder = windowsFolderEntry();
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(folder.c_str()));
}
BENCHMARK(BM_GetFileAttributes)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_FolderExists, BM_GetFileAttributes, 1.2);
// The peer answers attributes, ours whether they name a folder.
BENCH_BOTH_GIVE(
    BM_FolderExists, BM_GetFileAttributes, [] { return true; },
    [] {
      WindowsFolderOfSystem folder;
      return folder.system->folderExists(folder.uri.get());
    },
    [] {
      const DWORD attributes = GetFileAttributesW(windowsFolderEntry().c_str());
      return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    });

}  // namespace
