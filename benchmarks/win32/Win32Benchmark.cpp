// The Windows layer against the system calls it stands for: paths, time,
// threads and error texts. The local-time figures mean most in a zone with
// daylight saving (TZ=Europe/Berlin tools/bench.sh).
#include <benchmark/benchmark.h>
#include <windows.h>
#include <process.h>
#include <shlwapi.h>

#include "benchmarks/Ratio.h"
#include "quon/core/P.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/thread/ThreadManager.h"
#include "quon/win32/time/CTimeManager.h"
#include "quon/win32/time/FileTime.h"
#include "quon/win32/time/TimeManager.h"

namespace {

using quon::P;
using quon::String;

// The same file as kPath, written as a URL: each %20 stands for a space, so both directions have
// escapes to handle.
const wchar_t kFileURL[] = L"file:///C:/Program%20Files/Some%20Folder/notes%20file.txt";
const wchar_t kPath[] = L"C:\\Program Files\\Some Folder\\notes file.txt";

void BM_UriToPath(benchmark::State& state) {
  P<quon::IURI> uri = P<quon::IURI>::adopt(new quon::CURI(String(kFileURL)));
  const P<quon::IPathes>& pathes = quon::getPathes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(pathes->uriToPath(uri.get(), quon::UriPathFallback::kEmptyString));
  }
}
BENCHMARK(BM_UriToPath);

void BM_PathCreateFromUrlW(benchmark::State& state) {
  for (auto _ : state) {
    wchar_t path[MAX_PATH];
    // In: the buffer's capacity; out: the length written. It must be set again for each call.
    DWORD length = MAX_PATH;
    benchmark::DoNotOptimize(PathCreateFromUrlW(kFileURL, path, &length, 0));
  }
}
BENCHMARK(BM_PathCreateFromUrlW);
BENCH_RATIO(BM_UriToPath, BM_PathCreateFromUrlW, 1.0);

void BM_PathToURI(benchmark::State& state) {
  const String path(kPath);
  const P<quon::IPathes>& pathes = quon::getPathes();
  for (auto _ : state) benchmark::DoNotOptimize(pathes->pathToURI(path));
}
BENCHMARK(BM_PathToURI);

void BM_UrlCreateFromPathW(benchmark::State& state) {
  for (auto _ : state) {
    wchar_t url[2084];  // INTERNET_MAX_URL_LENGTH
    // Set afresh in each pass, because the call replaces the capacity with the URL's length.
    DWORD length = 2084;
    benchmark::DoNotOptimize(UrlCreateFromPathW(kPath, url, &length, 0));
  }
}
BENCHMARK(BM_UrlCreateFromPathW);
BENCH_RATIO(BM_PathToURI, BM_UrlCreateFromPathW, 2.0);

void BM_NowMillis(benchmark::State& state) {
  const P<quon::ITimeManager>& time = quon::getTimeManager();
  for (auto _ : state) benchmark::DoNotOptimize(time->nowMillis());
}
BENCHMARK(BM_NowMillis);

void BM_GetSystemTimeAsFileTime(benchmark::State& state) {
  for (auto _ : state) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    benchmark::DoNotOptimize(now);
  }
}
BENCHMARK(BM_GetSystemTimeAsFileTime);
BENCH_RATIO(BM_NowMillis, BM_GetSystemTimeAsFileTime, 1.1);

// 2021-07-01 00:00 UTC.
constexpr std::int64_t kSummer = 3834086400000000;

void BM_UtcToLocal(benchmark::State& state) {
  P<quon::ITimeManager> time = P<quon::ITimeManager>::adopt(new quon::win32::CTimeManager);
  for (auto _ : state) benchmark::DoNotOptimize(time->utcToLocal(kSummer));
}
BENCHMARK(BM_UtcToLocal);

void BM_UtcToLocalOwnRule(benchmark::State& state) {
  P<quon::ITimeManager> time =
      P<quon::ITimeManager>::adopt(new quon::win32::CTimeManager(nullptr, nullptr));
  for (auto _ : state) benchmark::DoNotOptimize(time->utcToLocal(kSummer));
}
BENCHMARK(BM_UtcToLocalOwnRule);

// The zone conversion with the two it needs: time to fields and back.
void BM_SystemTimeToTzSpecificLocalTime(benchmark::State& state) {
  // kSummer counts microseconds; turning it into file time happens once, outside the loop, and is
  // not charged to the system calls.
  const std::int64_t value = quon::win32::microsToFileTime(kSummer);
  for (auto _ : state) {
    FILETIME utcTime = quon::win32::fileTimeOf(value);
    SYSTEMTIME utc, local;
    FileTimeToSystemTime(&utcTime, &utc);
    // A null zone means the one the machine is set to. The call works on SYSTEMTIME fields, hence
    // the conversions on both sides.
    SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    FILETIME localTime;
    SystemTimeToFileTime(&local, &localTime);
    benchmark::DoNotOptimize(localTime);
  }
}
BENCHMARK(BM_SystemTimeToTzSpecificLocalTime);
BENCH_RATIO(BM_UtcToLocal, BM_SystemTimeToTzSpecificLocalTime, 1.1);
BENCH_RATIO(BM_UtcToLocalOwnRule, BM_SystemTimeToTzSpecificLocalTime, 1.5);

// An empty body leaves the cost of making, starting and ending the thread as what is measured.
void doNothing(void*) {}

void BM_CreateThreadJoin(benchmark::State& state) {
  const P<quon::IThreadManager>& threads = quon::getThreadManager();
  for (auto _ : state) {
    P<quon::IThread> thread = threads->createThread(quon::ThreadStart{{}, &doNothing, nullptr});
    // Waiting here keeps one thread alive at a time and puts its whole life inside the pass.
    thread->join();
  }
}
BENCHMARK(BM_CreateThreadJoin);

// _beginthreadex requires this signature and calling convention; the result becomes the thread's
// exit code.
unsigned __stdcall returnAtOnce(void*) { return 0; }

void BM_BeginThreadWaitClose(benchmark::State& state) {
  for (auto _ : state) {
    // Unlike CreateThread, this also sets up the C runtime for the thread. It returns an integer,
    // hence the cast.
    HANDLE thread = reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, &returnAtOnce, nullptr, 0, nullptr));
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
}
BENCHMARK(BM_BeginThreadWaitClose);
BENCH_RATIO(BM_CreateThreadJoin, BM_BeginThreadWaitClose, 1.1);

void BM_SystemErrorText(benchmark::State& state) {
  // The same error code as in BM_FormatMessageW, so both fetch the text of one error.
  for (auto _ : state) benchmark::DoNotOptimize(quon::win32::getSystemErrorText(5));
}
BENCHMARK(BM_SystemErrorText);

void BM_FormatMessageW(benchmark::State& state) {
  for (auto _ : state) {
    wchar_t* text = nullptr;
    // ALLOCATE_BUFFER makes the function allocate the text and store its address through the
    // argument, which is why a pointer to the pointer is cast. IGNORE_INSERTS leaves placeholders
    // such as %1 alone, as no arguments are passed.
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, 5, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    benchmark::DoNotOptimize(text);
    // The text was allocated by FormatMessageW and must be freed with LocalFree; after a failure
    // the pointer is still null, which LocalFree accepts.
    LocalFree(text);
  }
}
BENCHMARK(BM_FormatMessageW);
BENCH_RATIO(BM_SystemErrorText, BM_FormatMessageW, 1.3);

}  // namespace
