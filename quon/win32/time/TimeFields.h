#ifndef QUON_WIN32_TIME_TIMEFIELDS_H
#define QUON_WIN32_TIME_TIMEFIELDS_H

#include <cstdint>

namespace quon {

// A time broken into calendar fields, in UTC or in local time, as the time
// manager makes and reads it.
struct TimeFields {
  std::int32_t year;         // full year, 1601 and later
  std::int32_t month;        // 1 to 12
  std::int32_t day;          // 1 to 31
  std::int32_t hour;         // 0 to 23
  std::int32_t minute;       // 0 to 59
  std::int32_t second;       // 0 to 59
  std::int32_t millisecond;  // 0 to 999
  std::int32_t microsecond;  // 0 to 999, below the millisecond
  std::int32_t dayOfWeek;    // 0 Sunday to 6 Saturday
  // Microseconds: for local fields the zone's standard offset (local minus
  // UTC without daylight saving), else 0.
  std::int64_t zoneBias;
  // Microseconds added to the UTC time to make these fields (0 for UTC).
  std::int64_t offset;
};

}  // namespace quon

#endif  // QUON_WIN32_TIME_TIMEFIELDS_H
