// The Windows layer against the system calls it stands for: paths, time,
// threads and error texts. The local-time figures mean most in a zone with
// daylight saving (TZ=Europe/Berlin tools/bench.sh).
#include <windows.h>
#include <benchmark/benchmark.h>
// After windows.h, whose types they use.
#include <process.h>
#include <shlwapi.h>

#include <cstdint>
#include <memory>
#include <string>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/AllocationCounter.h"
#include "benchmarks/win32/Handles.h"
#include "quon/core/P.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/thread/ThreadManager.h"
#include "quon/win32/time/CTimeManager.h"
#include "quon/win32/time/FileTime.h"
#include "quon/win32/time/TimeManager.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::internal::WideText;

const wchar_t kFileURL[] = L"file:///C:/Program%20Files/Some%20Folder/notes%20file.txt";
const wchar_t kPath[] = L"C:\\Program Files\\Some Folder\\notes file.txt";
constexpr DWORD kMaxURL = 2084;  // INTERNET_MAX_URL_LENGTH

P<quon::IURI> fileURL() { return P<quon::IURI>::adopt(new quon::CURI(String(kFileURL))); }

String oursUriToPath(quon::IPathes& pathes, const quon::IURI* uri) {
  return pathes.uriToPath(uri, quon::UriPathFallback::kEmptyString);
}

// Both peers write into a buffer of the caller's and answer the length of
// what they wrote (0 on failure).
DWORD systemPathOfURL(wchar_t (&path)[MAX_PATH]) {
  DWORD length = MAX_PATH;
  return SUCCEEDED(PathCreateFromUrlW(kFileURL, path, &length, 0)) ? length : 0;
}

DWORD systemURLOfPath(wchar_t (&url)[kMaxURL]) {
  DWORD length = kMaxURL;
  return SUCCEEDED(UrlCreateFromPathW(kPath, url, &length, 0)) ? length : 0;
}

void BM_UriToPath(benchmark::State& state) {
  P<quon::IURI> uri = fileURL();
  const P<quon::IPathes>& pathes = quon::getPathes();
  oursUriToPath(*pathes, uri.get());  // the URI's decoded path is made on first request
  const bench::AllocationCounter counter;
  for (auto _ : state) benchmark::DoNotOptimize(oursUriToPath(*pathes, uri.get()));
  state.counters["allocations"] = benchmark::Counter(counter.perIteration(state.iterations()));
}
BENCHMARK(BM_UriToPath);

void BM_PathCreateFromUrlW(benchmark::State& state) {
  for (auto _ : state) {
    wchar_t path[MAX_PATH];
    benchmark::DoNotOptimize(systemPathOfURL(path));
  }
}
BENCHMARK(BM_PathCreateFromUrlW);
BENCH_RATIO(BM_UriToPath, BM_PathCreateFromUrlW, 1.0);
BENCH_SAME_OUTPUT(
    BM_UriToPath, BM_PathCreateFromUrlW,
    [] { return WideText(oursUriToPath(*quon::getPathes(), fileURL().get())).toWString(); },
    [] {
      wchar_t path[MAX_PATH];
      return std::wstring(path, systemPathOfURL(path));
    });

void BM_PathToURI(benchmark::State& state) {
  const String path(kPath);
  const P<quon::IPathes>& pathes = quon::getPathes();
  const bench::AllocationCounter counter;
  for (auto _ : state) benchmark::DoNotOptimize(pathes->pathToURI(path));
  state.counters["allocations"] = benchmark::Counter(counter.perIteration(state.iterations()));
}
BENCHMARK(BM_PathToURI);

void BM_UrlCreateFromPathW(benchmark::State& state) {
  for (auto _ : state) {
    wchar_t url[kMaxURL];
    benchmark::DoNotOptimize(systemURLOfPath(url));
  }
}
BENCHMARK(BM_UrlCreateFromPathW);
BENCH_RATIO(BM_PathToURI, BM_UrlCreateFromPathW, 2.0);
BENCH_SAME_OUTPUT(
    BM_PathToURI, BM_UrlCreateFromPathW,
    [] { return WideText(quon::getPathes()->pathToURI(String(kPath))->toString()).toWString(); },
    [] {
      wchar_t url[kMaxURL];
      return std::wstring(url, systemURLOfPath(url));
    });

FILETIME systemNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return now;
}

void BM_NowMillis(benchmark::State& state) {
  const P<quon::ITimeManager>& time = quon::getTimeManager();
  for (auto _ : state) benchmark::DoNotOptimize(time->nowMillis());
}
BENCHMARK(BM_NowMillis);

void BM_GetSystemTimeAsFileTime(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(systemNow());
}
BENCHMARK(BM_GetSystemTimeAsFileTime);
BENCH_RATIO(BM_NowMillis, BM_GetSystemTimeAsFileTime, 1.1);

// Ours, the peer's in ours' epoch and unit, and ours again. The clock
// moves between two readings, so no two agree exactly: the tolerance is the
// time between ours' two, which have to hold the peer's between them.
struct NowReadings {
  std::int64_t before, peer, after;
};

NowReadings readNow() {
  const P<quon::ITimeManager>& time = quon::getTimeManager();
  NowReadings readings;
  readings.before = time->nowMillis();
  readings.peer = quon::win32::fileTimeToMillis(quon::win32::fileTimeValue(systemNow()));
  readings.after = time->nowMillis();
  return readings;
}

const bool kNowChecked = [] {
  auto readings = std::make_shared<NowReadings>();
  return bench::registerCheck(
      "BM_NowMillis", "BM_GetSystemTimeAsFileTime",
      [=] {
        *readings = readNow();
        return readings->before <= readings->peer && readings->peer <= readings->after;
      },
      [=] {
        return "ours read " + std::to_string(readings->before) + " and " +
               std::to_string(readings->after) + ", the peer " + std::to_string(readings->peer) +
               " between them";
      });
}();

// 2021-07-01 00:00 UTC.
constexpr std::int64_t kSummer = 3834086400000000;

enum class ZoneRule { kSystem, kOwn };

P<quon::ITimeManager> timeManager(ZoneRule rule) {
  return P<quon::ITimeManager>::adopt(
      rule == ZoneRule::kSystem
          ? new quon::win32::CTimeManager
          : new quon::win32::CTimeManager(quon::win32::TimeZoneCalls{nullptr, nullptr}));
}

// The zone conversion with the two it needs: time to fields and back.
FILETIME systemUtcToLocal(std::int64_t fileTime) {
  FILETIME utcTime = quon::win32::fileTimeOf(fileTime);
  SYSTEMTIME utc, local;
  FileTimeToSystemTime(&utcTime, &utc);
  SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
  FILETIME localTime;
  SystemTimeToFileTime(&local, &localTime);
  return localTime;
}

void utcToLocal(benchmark::State& state, ZoneRule rule) {
  P<quon::ITimeManager> time = timeManager(rule);
  for (auto _ : state) benchmark::DoNotOptimize(time->utcToLocal(kSummer));
}

void BM_UtcToLocal(benchmark::State& state) { utcToLocal(state, ZoneRule::kSystem); }
BENCHMARK(BM_UtcToLocal);

void BM_UtcToLocalOwnRule(benchmark::State& state) { utcToLocal(state, ZoneRule::kOwn); }
BENCHMARK(BM_UtcToLocalOwnRule);

void BM_SystemTimeToTzSpecificLocalTime(benchmark::State& state) {
  const std::int64_t value = quon::win32::microsToFileTime(kSummer);
  for (auto _ : state) benchmark::DoNotOptimize(systemUtcToLocal(value));
}
BENCHMARK(BM_SystemTimeToTzSpecificLocalTime);

// The peer's local file time in ours' epoch and unit: whole seconds both,
// so they agree exactly.
std::int64_t systemLocalMicros() {
  return quon::win32::fileTimeToMicros(
      quon::win32::fileTimeValue(systemUtcToLocal(quon::win32::microsToFileTime(kSummer))));
}

BENCH_RATIO(BM_UtcToLocal, BM_SystemTimeToTzSpecificLocalTime, 1.1);
BENCH_SAME_OUTPUT(
    BM_UtcToLocal, BM_SystemTimeToTzSpecificLocalTime,
    [] { return timeManager(ZoneRule::kSystem)->utcToLocal(kSummer); }, systemLocalMicros);
BENCH_RATIO(BM_UtcToLocalOwnRule, BM_SystemTimeToTzSpecificLocalTime, 1.5);
BENCH_SAME_OUTPUT(
    BM_UtcToLocalOwnRule, BM_SystemTimeToTzSpecificLocalTime,
    [] { return timeManager(ZoneRule::kOwn)->utcToLocal(kSummer); }, systemLocalMicros);

// A thread's body: it notes the id of the thread it runs on.
void noteThread(void* ranOn) { *static_cast<DWORD*>(ranOn) = GetCurrentThreadId(); }

unsigned __stdcall noteThreadAndReturn(void* ranOn) {
  noteThread(ranOn);
  return 0;
}

// Each side starts one thread and waits for its end; the id its body ran
// on (0 when it did not run).
DWORD oursThreadRun(quon::IThreadManager& threads) {
  DWORD ranOn = 0;
  P<quon::IThread> thread = threads.createThread(quon::ThreadStart{{}, &noteThread, &ranOn});
  thread->join();
  return ranOn;
}

DWORD systemThreadRun() {
  DWORD ranOn = 0;
  const quon::win32::internal::ScopedHandle thread(reinterpret_cast<HANDLE>(
      _beginthreadex(nullptr, 0, &noteThreadAndReturn, &ranOn, 0, nullptr)));
  WaitForSingleObject(thread.get(), INFINITE);
  return ranOn;
}

// Whether a body ran on a thread other than this one that has ended: its
// id names no thread any more, or one whose object is signalled.
bool ranOnEndedThread(DWORD thread) {
  if (thread == 0 || thread == GetCurrentThreadId()) return false;
  const quon::win32::internal::ScopedHandle handle(OpenThread(SYNCHRONIZE, FALSE, thread));
  if (!handle.isValid()) return GetLastError() == ERROR_INVALID_PARAMETER;
  return WaitForSingleObject(handle.get(), 0) == WAIT_OBJECT_0;
}

void BM_CreateThreadJoin(benchmark::State& state) {
  const P<quon::IThreadManager>& threads = quon::getThreadManager();
  for (auto _ : state) benchmark::DoNotOptimize(oursThreadRun(*threads));
}
BENCHMARK(BM_CreateThreadJoin);

void BM_BeginThreadWaitClose(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(systemThreadRun());
}
BENCHMARK(BM_BeginThreadWaitClose);
BENCH_RATIO(BM_CreateThreadJoin, BM_BeginThreadWaitClose, 1.1);
BENCH_BOTH_GIVE(
    BM_CreateThreadJoin, BM_BeginThreadWaitClose, [] { return true; },
    [] { return ranOnEndedThread(oursThreadRun(*quon::getThreadManager())); },
    [] { return ranOnEndedThread(systemThreadRun()); });

constexpr DWORD kAccessDenied = 5;

bench::LocalText systemErrorText(DWORD code) {
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  return bench::LocalText(text);
}

void BM_SystemErrorText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quon::win32::getSystemErrorText(kAccessDenied));
}
BENCHMARK(BM_SystemErrorText);

void BM_FormatMessageW(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(systemErrorText(kAccessDenied).get());
}
BENCHMARK(BM_FormatMessageW);
BENCH_RATIO(BM_SystemErrorText, BM_FormatMessageW, 1.3);
// Ours drops the line break that closes the system's message.
BENCH_SAME_OUTPUT(
    BM_SystemErrorText, BM_FormatMessageW,
    [] { return WideText(quon::win32::getSystemErrorText(kAccessDenied)).toWString(); },
    [] {
      const bench::LocalText text = systemErrorText(kAccessDenied);
      std::wstring message = text ? text.get() : L"";
      message.erase(message.find_last_not_of(L"\r\n") + 1);
      return message;
    });

}  // namespace
