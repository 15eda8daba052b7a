#include "tests/quon/win32/time/ZoneCheck.h"

#include <windows.h>

#include <cstdint>
#include <sstream>

#include "quon/win32/time/FileTime.h"

namespace testing_support {

namespace {

using quon::win32::fileTimeToMicros;
using quon::win32::microsToFileTime;

constexpr std::int64_t kHour = 3600000000;
constexpr std::int64_t kMinute = 60000000;

// The fields start zeroed, so a time the system cannot split comes out as all zeros.
SYSTEMTIME split(std::int64_t micros) {
  FILETIME fileTime = quon::win32::fileTimeOf(microsToFileTime(micros));
  SYSTEMTIME fields = {};
  FileTimeToSystemTime(&fileTime, &fields);
  return fields;
}

// SYSTEMTIME has no unit below the millisecond. Nothing is lost here, because the times checked
// lie on whole minutes.
std::int64_t join(const SYSTEMTIME& fields) {
  FILETIME fileTime = {};
  SystemTimeToFileTime(&fields, &fileTime);
  return fileTimeToMicros(quon::win32::fileTimeValue(fileTime));
}

// The system's local time of a UTC time.
std::int64_t systemLocal(std::int64_t micros) {
  SYSTEMTIME utc = split(micros);
  SYSTEMTIME local = {};
  // The null zone means the one currently set, the same that GetTimeZoneInformation describes in
  // Checker's constructor.
  SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
  return join(local);
}

std::string text(std::int64_t micros) {
  SYSTEMTIME f = split(micros);
  char buffer[64];
  wsprintfA(buffer, "%04d-%02d-%02d %02d:%02d", f.wYear, f.wMonth, f.wDay, f.wHour, f.wMinute);
  return buffer;
}

class Checker {
 public:
  Checker(quon::ITimeManager& manager, ZoneReport& report) : manager_(manager), report_(report) {
    TIME_ZONE_INFORMATION zone = {};
    GetTimeZoneInformation(&zone);
    zoneBias_ = -static_cast<std::int64_t>(zone.Bias) * kMinute;
  }

  void check(std::int64_t utc) {
    const std::int64_t local = systemLocal(utc);
    expect(manager_.utcToLocal(utc) == local, "utcToLocal", utc);
    quon::TimeFields fields;
    manager_.toLocalFields(fields, utc);
    const SYSTEMTIME want = split(local);
    expect(fields.year == want.wYear && fields.month == want.wMonth && fields.day == want.wDay &&
               fields.hour == want.wHour && fields.minute == want.wMinute &&
               fields.dayOfWeek == want.wDayOfWeek && fields.offset == local - utc &&
               fields.zoneBias == zoneBias_,
           "local fields", utc);
    // A local time that two UTC times give has no one answer.
    bool repeated = systemLocal(utc - kHour) == local || systemLocal(utc + kHour) == local;
    // The probes one hour to either side find doubles made by a one-hour change. In Berlin on
    // 2021-10-31, 00:30 and 01:30 UTC both read 02:30, so neither is asked for its inverse.
    if (!repeated) expect(manager_.localToUTC(local) == utc, "localToUTC", utc);
  }

 private:
  void expect(bool ok, const char* what, std::int64_t utc) {
    ++report_.checked;
    if (ok) return;
    // The count goes on past ten while the texts stop, which keeps a report on a wholly wrong
    // manager short.
    if (++report_.mismatches <= 10) {
      report_.firstMismatches.push_back(std::string(what) + " at " + text(utc) + " UTC");
    }
  }

  quon::ITimeManager& manager_;
  ZoneReport& report_;
  std::int64_t zoneBias_;
};

}  // namespace

ZoneReport checkZone(quon::ITimeManager& manager, int year) {
  ZoneReport report;
  Checker checker(manager, report);
  SYSTEMTIME first = {};
  first.wYear = static_cast<WORD>(year);
  first.wMonth = 1;
  first.wDay = 1;
  const std::int64_t start = join(first);
  std::vector<std::int64_t> changes;
  // 365 days give 8760 hours. In a zone without changes each hour makes three comparisons, 26280
  // in all. In a leap year the last day is left out.
  for (std::int64_t hour = 0; hour < 365 * 24; ++hour) {
    std::int64_t utc = start + hour * kHour;
    checker.check(utc);
    // A change is noted at the first whole hour with the new offset: for New York in March 2021
    // that is the 14th at 07:00 UTC, with -4 h there and -5 h at 06:00.
    if (systemLocal(utc) - utc != systemLocal(utc - kHour) - (utc - kHour)) changes.push_back(utc);
  }
  report.transitions = static_cast<int>(changes.size());
  for (std::int64_t change : changes) {
    // Both ends are included, so each change adds 241 checked times.
    for (int minute = -120; minute <= 120; ++minute) checker.check(change + minute * kMinute);
  }
  return report;
}

// ZoneTest searches a report of this layout for " transitions 2 " and " mismatches 0" with the
// newline after it, so spaces, order and line end matter.
std::string describe(const ZoneReport& report) {
  std::ostringstream out;
  out << "checked " << report.checked << " transitions " << report.transitions << " mismatches "
      << report.mismatches << "\n";
  for (const std::string& line : report.firstMismatches) out << line << "\n";
  return out.str();
}

}  // namespace testing_support
