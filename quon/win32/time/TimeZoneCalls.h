#ifndef QUON_WIN32_TIME_TIMEZONECALLS_H
#define QUON_WIN32_TIME_TIMEZONECALLS_H

#include <windows.h>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {

// The system's zone conversions a CTimeManager calls; either may be null
// (missing), and the manager then uses its own daylight-saving rule.
struct TimeZoneCalls {
  // SystemTimeToTzSpecificLocalTime and TzSpecificLocalTimeToSystemTime.
  using ZoneConversion = BOOL(WINAPI*)(const TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* from,
                                       SYSTEMTIME* to);

  ZoneConversion localToSystem;  // TzSpecificLocalTimeToSystemTime
  ZoneConversion systemToLocal;  // SystemTimeToTzSpecificLocalTime

  // Both looked up in kernel32 once per process: the local-to-UTC one from
  // NT 5.1 on, the UTC-to-local one on NT; null on older systems.
  static const TimeZoneCalls& system();
  // The table of the innermost OverrideForTesting<TimeZoneCalls>, else
  // system().
  static const TimeZoneCalls& current() { return quon::internal::currentCalls<TimeZoneCalls>(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_TIME_TIMEZONECALLS_H
