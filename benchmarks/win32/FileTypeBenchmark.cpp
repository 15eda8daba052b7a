// The file-types manager against the shell and registry calls it saves or
// makes.
#include <benchmark/benchmark.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <string>

#include "benchmarks/Ratio.h"
#include "quon/core/P.h"
#include "quon/win32/filetype/CFileTypesManager.h"

namespace {

using quon::P;
using quon::String;

constexpr UINT kFileInfoFlags = 0x4411;

// The first registered extension that the system's associations know (Wine
// knows few: no ".txt"), so that the lookup is cached.
const std::wstring& knownExtension() {
  // The search runs once per process, on the first call; later calls hand back the same string.
  static const std::wstring extension = [] {
    quon::win32::CFileTypesManager manager;
    wchar_t name[512];
    for (DWORD index = 0;; ++index) {
      // The call overwrites size with the name's length, so it must be set back to the buffer's
      // capacity before each key.
      DWORD size = 512;
      // Running out of keys ends up here like any other failure, and ".txt" then stands in.
      if (RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, &size, nullptr, nullptr, nullptr,
                        nullptr) != ERROR_SUCCESS)
        return std::wstring(L".txt");
      // A bare dot is no extension, hence more than one character; size leaves out the terminator,
      // so it is the string's length.
      if (size > 1 && name[0] == L'.' && manager.getFileTypeForExtension(String(name)))
        return std::wstring(name, size);
    }
  }();
  return extension;
}

void BM_CachedFileTypeForExtension(benchmark::State& state) {
  P<quon::win32::CFileTypesManager> manager =
      P<quon::win32::CFileTypesManager>::adopt(new quon::win32::CFileTypesManager);
  const String extension = String::copyWide(knownExtension().c_str());
  // This lookup comes before the timed loop, so the loop sees repeat lookups; after SkipWithError
  // the loop body does not run.
  if (!manager->getFileTypeForExtension(extension)) state.SkipWithError("no known extension");
  for (auto _ : state) benchmark::DoNotOptimize(manager->getFileTypeForExtension(extension).get());
}
BENCHMARK(BM_CachedFileTypeForExtension);

void BM_SHGetFileInfoOfExtension(benchmark::State& state) {
  for (auto _ : state) {
    SHFILEINFOW record = {};
    benchmark::DoNotOptimize(SHGetFileInfoW(knownExtension().c_str(), FILE_ATTRIBUTE_NORMAL,
                                            &record, sizeof record, kFileInfoFlags));
  }
}
BENCHMARK(BM_SHGetFileInfoOfExtension);
BENCH_RATIO(BM_CachedFileTypeForExtension, BM_SHGetFileInfoOfExtension, 0.01);

void BM_FullScanOfAFreshManager(benchmark::State& state) {
  for (auto _ : state) {
    // A new manager for each pass keeps what one scan stored in its object from helping the next;
    // making and dropping it is timed too.
    P<quon::win32::CFileTypesManager> manager =
        P<quon::win32::CFileTypesManager>::adopt(new quon::win32::CFileTypesManager);
    benchmark::DoNotOptimize(manager->enumFileTypes(nullptr, nullptr));
  }
}
BENCHMARK(BM_FullScanOfAFreshManager)->Unit(benchmark::kMillisecond);

void BM_RegistryAndShellLoop(benchmark::State& state) {
  for (auto _ : state) {
    wchar_t name[512];
    int found = 0;
    for (DWORD index = 0;; ++index) {
      DWORD size = 512;
      if (RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, &size, nullptr, nullptr, nullptr,
                        nullptr) != ERROR_SUCCESS)
        break;
      // A one-character name such as "*" must be passed over here, because the next test would end
      // the walk at it.
      if (size <= 1) continue;
      if (name[0] != L'.') break;
      SHFILEINFOW record = {};
      SHGetFileInfoW(name, FILE_ATTRIBUTE_NORMAL, &record, sizeof record, kFileInfoFlags);
      found += record.iIcon >= 0;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RegistryAndShellLoop)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_FullScanOfAFreshManager, BM_RegistryAndShellLoop, 1.1);

}  // namespace
