#ifndef QUON_WIN32_TIME_FILETIME_H
#define QUON_WIN32_TIME_FILETIME_H

#include <windows.h>

#include <cstdint>

namespace quon {
namespace win32 {

// Library times count from 1900-01-01 00:00 UTC, Windows file times in
// 100-ns units from 1601-01-01 00:00 UTC. The helpers are plain arithmetic;
// their divisions truncate toward zero, so times before 1900 round up:
//
//   fileTimeToMillis(kEpochFileTime + 10000) == 1
//   fileTimeToMillis(kEpochFileTime - 15000) == -1

// The span from 1601 to 1900 in file-time units and in microseconds.
constexpr std::int64_t kEpochFileTime = 94354848000000000;
constexpr std::int64_t kEpochMicros = 9435484800000000;

constexpr std::int64_t fileTimeToMillis(std::int64_t fileTime) {
  return (fileTime - kEpochFileTime) / 10000;
}

constexpr std::int64_t fileTimeToMicros(std::int64_t fileTime) {
  return (fileTime - kEpochFileTime) / 10;
}

constexpr std::int64_t microsToFileTime(std::int64_t micros) {
  return (micros + kEpochMicros) * 10;
}

// A FILETIME as one number of 100-ns units, and back.
inline std::int64_t fileTimeValue(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

inline FILETIME fileTimeOf(std::int64_t value) {
  return FILETIME{static_cast<DWORD>(value),
                  static_cast<DWORD>(static_cast<std::uint64_t>(value) >> 32)};
}

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_TIME_FILETIME_H
