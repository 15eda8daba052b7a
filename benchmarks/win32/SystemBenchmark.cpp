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
#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/values/CInt.h"
#include "quon/core/workers/IAction.h"
#include "quon/core/workers/IWorker.h"
#include "quon/text/IURI.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/registry/CRegistryValueStore.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/window/CWindowTimer.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::CRegistryValueStore;
using quon::win32::CSystem;
using quon::win32::CWindowTimer;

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

class CNoOpAction : public quon::CObject, public virtual quon::IAction {
 public:
  // ClobberMemory emits no instructions but makes the compiler assume memory has changed, so the
  // call cannot be optimised away.
  void run() override { benchmark::ClobberMemory(); }
};

// A plain window of the calling thread; its messages go to DefWindowProcW
// except WM_TIMER, which it counts.
class PlainWindow {
 public:
  PlainWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &PlainWindow::procedure;
    windowClass.lpszClassName = L"quon.benchmarks.PlainWindow";
    // Each PlainWindow registers the class again. After the first, the call fails because the name
    // is taken, and the window is made from the class already there.
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~PlainWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }
  // Static because the window procedure has no object to reach; all PlainWindows share the count,
  // so a user resets it before counting.
  static int ticks;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) ++ticks;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  HWND window_;
};

int PlainWindow::ticks = 0;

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

// One worker step: ten workers, one posted action, a drain that finds
// nothing (the system's own timer ticks once in 100 s).
void BM_SystemWorkerStep(benchmark::State& state) {
  P<CSystem> system = P<CSystem>::adopt(new CSystem);
  // This one has an interval of 100000, the nine below an interval of 0; together they make the
  // ten.
  P<CNoOpWorker> slow = P<CNoOpWorker>::adopt(new CNoOpWorker(100000));
  system->addWorker(slow.get());
  system->workerChanged(slow.get());
  std::vector<P<CNoOpWorker>> workers;
  for (int i = 0; i < 9; ++i) {
    workers.push_back(P<CNoOpWorker>::adopt(new CNoOpWorker(0)));
    system->addWorker(workers.back().get());
  }
  P<CNoOpAction> action = P<CNoOpAction>::adopt(new CNoOpAction);
  drainQueue();
  for (auto _ : state) {
    system->postAction(action.get());
    system->doWork();
  }
  // Each worker is taken out of the system again before the references to both are dropped.
  for (const P<CNoOpWorker>& worker : workers) system->removeWorker(worker.get());
  system->removeWorker(slow.get());
}
BENCHMARK(BM_SystemWorkerStep)->Unit(benchmark::kMicrosecond);

void BM_PostPeekDispatch(benchmark::State& state) {
  PlainWindow window;
  drainQueue();
  MSG message;
  for (auto _ : state) {
    PostMessageW(window.get(), WM_USER, 0, 0);
    // The null window takes any message of the thread; the queue was drained, so the next one is
    // the message just posted.
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    DispatchMessageW(&message);
  }
}
BENCHMARK(BM_PostPeekDispatch)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_SystemWorkerStep, BM_PostPeekDispatch, 1.0);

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

void BM_WindowTimerPeriod(benchmark::State& state) {
  P<CWindowTimer> timer = P<CWindowTimer>::adopt(new CWindowTimer(nullptr, 20));
  P<CTickCounter> counter = P<CTickCounter>::adopt(new CTickCounter);
  timer->addTimerListener(counter.get());
  for (auto _ : state) {
    counter->ticks = 0;
    timer->start();
    // The clock starts at the first tick, which leaves the start-up delay out.
    pumpUntilTicks(counter->ticks, 1);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    // From tick 1 to tick 51 lie 50 whole periods, hence kTicks + 1 here and kTicks as the
    // divisor: 1 s in all gives 0.02 s.
    pumpUntilTicks(counter->ticks, kTicks + 1);
    state.SetIterationTime(secondsSince(start) / kTicks);
    timer->stop();
  }
  timer->removeTimerListener(counter.get());
}
// The reported time is the one set by SetIterationTime. Three passes of 51 ticks at 20 ms take
// about 3 s.
BENCHMARK(BM_WindowTimerPeriod)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RawTimerPeriod(benchmark::State& state) {
  PlainWindow window;
  for (auto _ : state) {
    PlainWindow::ticks = 0;
    // Without a callback the ticks arrive as WM_TIMER at the window's procedure, which counts
    // them. KillTimer below needs the same window and id.
    SetTimer(window.get(), 17, 20, nullptr);
    pumpUntilTicks(PlainWindow::ticks, 1);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    pumpUntilTicks(PlainWindow::ticks, kTicks + 1);
    state.SetIterationTime(secondsSince(start) / kTicks);
    KillTimer(window.get(), 17);
  }
}
BENCHMARK(BM_RawTimerPeriod)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// The ratio table compares CPU times, which say nothing of a period: read
// the two manual_time medians (goal: ours / raw at most 1.05).

const wchar_t kBenchKey[] = L"Software\\quon-benchmarks\\SystemBenchmark";
const wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// A key of the benchmark's own with one string value, deleted afterwards.
class BenchKey {
 public:
  BenchKey() {
    RegCreateKeyExW(HKEY_CURRENT_USER, kBenchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                    nullptr);
    const wchar_t value[] = L"C:\\Users\\someone\\Documents";
    // REG_SZ data is measured in bytes and includes the terminator: 26 characters and a null make
    // 54 bytes.
    RegSetValueExW(key_, L"Personal", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   sizeof value);
  }
  // The handle is closed first, as a deleted key lingers until its last handle is closed.
  ~BenchKey() {
    RegDeleteValueW(key_, L"Personal");
    RegCloseKey(key_);
    RegDeleteKeyW(HKEY_CURRENT_USER, kBenchKey);
  }

 private:
  HKEY key_ = nullptr;
};

void BM_RegistryStoreGetString(benchmark::State& state) {
  // Declared before the store, so the value is there when the store is made and outlives it.
  BenchKey key;
  CRegistryValueStore store(HKEY_CURRENT_USER, String(kBenchKey), CRegistryValueStore::kRead);
  const String name(L"Personal");
  for (auto _ : state) benchmark::DoNotOptimize(store.getString(name, String(), nullptr));
}
BENCHMARK(BM_RegistryStoreGetString)->Unit(benchmark::kMicrosecond);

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

void BM_RegQueryValueTwice(benchmark::State& state) {
  BenchKey bench;
  HKEY key = nullptr;
  // Opened once outside the loop, as the store above is made once, so a pass leaves out opening
  // and closing.
  RegOpenKeyExW(HKEY_CURRENT_USER, kBenchKey, 0, KEY_READ, &key);
  for (auto _ : state) benchmark::DoNotOptimize(queryString(key, L"Personal"));
  RegCloseKey(key);
}
BENCHMARK(BM_RegQueryValueTwice)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_RegistryStoreGetString, BM_RegQueryValueTwice, 1.1);

// The Shell Folders lookup: a store made, read and dropped per call.
void BM_ShellFoldersLookup(benchmark::State& state) {
  const String path(kShellFolders);
  const String name(L"Desktop");
  for (auto _ : state) {
    CRegistryValueStore store(HKEY_CURRENT_USER, path, CRegistryValueStore::kRead);
    benchmark::DoNotOptimize(store.getString(name, String(), nullptr));
  }
}
BENCHMARK(BM_ShellFoldersLookup)->Unit(benchmark::kMicrosecond);

void BM_RegOpenQueryClose(benchmark::State& state) {
  for (auto _ : state) {
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, KEY_READ, &key);
    benchmark::DoNotOptimize(queryString(key, L"Desktop"));
    RegCloseKey(key);
  }
}
BENCHMARK(BM_RegOpenQueryClose)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_ShellFoldersLookup, BM_RegOpenQueryClose, 1.1);

constexpr int kSubSystems = 100;

std::wstring subSystemName(int index) { return L"Quon.SubSystem.Kind" + std::to_wstring(index); }

void BM_GetSubSystem(benchmark::State& state) {
  P<CSystem> system = P<CSystem>::adopt(new CSystem);
  std::vector<String> names;
  for (int i = 0; i < kSubSystems; ++i) {
    const std::wstring name = subSystemName(i);
    names.push_back(String::copyWideChars(name.data(), static_cast<int>(name.size())));
    system->registerSubSystem(names.back(), quon::CInt::create(i).get());
  }
  int next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(system->getSubSystem(names[next]));
    // 37 and 100 share no factor, so the steps 0, 37, 74, 11 and so on visit all 100 names before
    // one repeats.
    next = (next + 37) % kSubSystems;
  }
}
BENCHMARK(BM_GetSubSystem)->Unit(benchmark::kNanosecond);

void BM_UnorderedMapLowerCaseFind(benchmark::State& state) {
  std::unordered_map<std::wstring, P<quon::IBase>> map;
  std::vector<std::wstring> names;
  for (int i = 0; i < kSubSystems; ++i) {
    names.push_back(subSystemName(i));
    std::wstring key = names.back();
    for (wchar_t& unit : key) unit = static_cast<wchar_t>(std::towlower(unit));
    map[key] = quon::CInt::create(i);
  }
  int next = 0;
  for (auto _ : state) {
    // The map compares keys exactly, so copying and lower-casing the name is part of each lookup.
    std::wstring key = names[next];
    for (wchar_t& unit : key) unit = static_cast<wchar_t>(std::towlower(unit));
    auto found = map.find(key);
    // The P is copied, as a caller keeping the object would need, so that cost is in the time.
    P<quon::IBase> object = found != map.end() ? found->second : P<quon::IBase>();
    benchmark::DoNotOptimize(object);
    next = (next + 37) % kSubSystems;
  }
}
BENCHMARK(BM_UnorderedMapLowerCaseFind)->Unit(benchmark::kNanosecond);
BENCH_RATIO(BM_GetSubSystem, BM_UnorderedMapLowerCaseFind, 2.0);

std::wstring windowsFolder() {
  wchar_t folder[MAX_PATH];
  GetWindowsDirectoryW(folder, MAX_PATH);
  return folder;
}

void BM_FolderExists(benchmark::State& state) {
  P<CSystem> system = P<CSystem>::adopt(new CSystem);
  const std::wstring folder = windowsFolder();
  P<quon::IURI> uri =
      system->pathToURI(String::copyWideChars(folder.data(), static_cast<int>(folder.size())));
  for (auto _ : state) benchmark::DoNotOptimize(system->folderExists(uri.get()));
}
BENCHMARK(BM_FolderExists)->Unit(benchmark::kMicrosecond);

void BM_GetFileAttributes(benchmark::State& state) {
  // For C:\Windows this gives C:\Windows\., which still names the folder itself.
  const std::wstring folder = windowsFolder() + L"\\.";
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(folder.c_str()));
}
BENCHMARK(BM_GetFileAttributes)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_FolderExists, BM_GetFileAttributes, 1.2);

}  // namespace
