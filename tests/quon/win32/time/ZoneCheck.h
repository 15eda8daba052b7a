#ifndef TESTS_QUON_WIN32_TIME_ZONECHECK_H
#define TESTS_QUON_WIN32_TIME_ZONECHECK_H

#include <string>
#include <vector>

#include "quon/win32/time/ITimeManager.h"

namespace testing_support {

// What checkZone found.
struct ZoneReport {
  int checked = 0;      // conversions compared
  int transitions = 0;  // changes of the offset found in the year
  int mismatches = 0;
  std::vector<std::string> firstMismatches;  // the first few, described
};

// Compares |manager|'s utcToLocal and local fields with the system's
// SystemTimeToTzSpecificLocalTime for the current zone, at every hour of
// |year| and every minute within two hours of each offset change, and its
// localToUTC as their inverse wherever the local time is not one that
// occurs twice.
ZoneReport checkZone(quon::ITimeManager& manager, int year);

// The report as text: a first line "checked C transitions T mismatches M",
// then one line per mismatch described.
std::string describe(const ZoneReport& report);

}  // namespace testing_support

#endif  // TESTS_QUON_WIN32_TIME_ZONECHECK_H
