#ifndef BENCHMARKS_LAUNCHER_TIMESTAMPS_H
#define BENCHMARKS_LAUNCHER_TIMESTAMPS_H

#include <windows.h>

#include <string>

#include "tests/outside/StandInFiles.h"

// The start-up benchmark's stand-ins note moments as "name=ticks" lines of
// the performance counter in times.log beside themselves; the counter is
// one clock for every process of the machine.
namespace timestamps {

constexpr wchar_t kFile[] = L"times.log";

inline long long now() {
  LARGE_INTEGER ticks;
  QueryPerformanceCounter(&ticks);
  return ticks.QuadPart;
}

inline void stamp(const wchar_t* name, long long ticks = now()) {
  standin::append(kFile, std::wstring(name) + L"=" + std::to_wstring(ticks) + L"\n");
}

}  // namespace timestamps

#endif  // BENCHMARKS_LAUNCHER_TIMESTAMPS_H
