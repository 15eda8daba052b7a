#include "quon/win32/time/CTimeManager.h"

#include <objbase.h>

#include <vector>

#include "quon/win32/time/FileTime.h"

namespace quon {
namespace win32 {

namespace {

constexpr std::int64_t kMicrosPerMinute = 60000000;

// The system's time now, in 100-ns units since 1601.
std::int64_t fileTimeNow() {
  FILETIME now = {};
  CoFileTimeNow(&now);
  return fileTimeValue(now);
}

// The fields of |micros|, to the millisecond; zeros when the system cannot
// split it (before 1601 or after 30827).
SYSTEMTIME split(std::int64_t micros) {
  FILETIME fileTime = fileTimeOf(microsToFileTime(micros));
  SYSTEMTIME fields = {};
  FileTimeToSystemTime(&fileTime, &fields);
  return fields;
}

// The time of |fields|; false when they name none.
bool join(const SYSTEMTIME& fields, std::int64_t& micros) {
  FILETIME fileTime = {};
  if (!SystemTimeToFileTime(&fields, &fileTime)) return false;
  micros = fileTimeToMicros(fileTimeValue(fileTime));
  return true;
}

// |micros| through a system zone conversion; false when the system cannot
// convert it. Mend: the microseconds below the millisecond are kept; the
// fields have none, and the plain round trip would take them off the time,
// so that the local offset of a time would not be whole minutes.
bool convert(TimeZoneCalls::ZoneConversion conversion, const TIME_ZONE_INFORMATION* zone,
             std::int64_t micros, std::int64_t& result) {
  FILETIME fileTime = fileTimeOf(microsToFileTime(micros));
  SYSTEMTIME from = {};
  if (!FileTimeToSystemTime(&fileTime, &from)) return false;
  SYSTEMTIME to = {};
  if (!conversion(zone, &from, &to) || !join(to, result)) return false;
  // The split cut the (positive) file time at the millisecond; both epochs
  // lie on whole milliseconds, so the cut part is the floored remainder.
  result += (micros % 1000 + 1000) % 1000;
  return true;
}

TIME_ZONE_INFORMATION currentZone() {
  TIME_ZONE_INFORMATION zone = {};
  GetTimeZoneInformation(&zone);
  return zone;
}

std::int64_t minutes(LONG count) { return count * kMicrosPerMinute; }

// Whether daylight saving applies, given where the time lies against the
// start (cmpD) and the end (cmpS) of daylight saving.
bool inDaylightSaving(const TIME_ZONE_INFORMATION& zone, int cmpD, int cmpS) {
  if (zone.DaylightDate.wMonth < zone.StandardDate.wMonth) return cmpD >= 0 && cmpS < 0;
  return cmpD >= 0 || cmpS < 0;  // southern zones: daylight saving spans the new year
}

int daysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

TimeFields toTimeFields(const SYSTEMTIME& split) {
  TimeFields fields = {};
  fields.year = split.wYear;
  fields.month = split.wMonth;
  fields.day = split.wDay;
  fields.hour = split.wHour;
  fields.minute = split.wMinute;
  fields.second = split.wSecond;
  fields.millisecond = split.wMilliseconds;
  fields.dayOfWeek = split.wDayOfWeek;
  return fields;
}

SYSTEMTIME toSystemTime(const TimeFields& fields) {
  SYSTEMTIME split = {};
  split.wYear = static_cast<WORD>(fields.year);
  split.wMonth = static_cast<WORD>(fields.month);
  split.wDay = static_cast<WORD>(fields.day);
  split.wHour = static_cast<WORD>(fields.hour);
  split.wMinute = static_cast<WORD>(fields.minute);
  split.wSecond = static_cast<WORD>(fields.second);
  split.wMilliseconds = static_cast<WORD>(fields.millisecond);
  return split;
}

// A system text made by |format| (GetDateFormatW or GetTimeFormatW) of
// |fields|: first asked for its length, then made; empty on failure.
template <class Format>
String formatText(Format format, DWORD flags, const SYSTEMTIME& fields) {
  int length = format(LOCALE_USER_DEFAULT, flags, &fields, nullptr, nullptr, 0);
  if (length <= 0) return String::empty();
  std::vector<wchar_t> buffer(length + 3);
  if (format(LOCALE_USER_DEFAULT, flags, &fields, nullptr, buffer.data(), length + 1) <= 0) {
    return String::empty();
  }
  return String::copyWide(buffer.data());
}

// Where |time| lies against the yearly transition |rule| (month, weekday,
// week 1 to 5 with 5 the last, hour, minute) in |time|'s own year: -1
// before, 0 at, 1 after. |time| needs a valid weekday.
int compareToTransition(const SYSTEMTIME& time, const SYSTEMTIME& rule) {
  if (time.wMonth != rule.wMonth) return time.wMonth < rule.wMonth ? -1 : 1;
  // The first day of the month on the rule's weekday, then the rule's week
  // or the month's last such day.
  int firstWeekday = ((time.wDayOfWeek - (time.wDay - 1)) % 7 + 7) % 7;
  int day = 1 + rule.wDayOfWeek - firstWeekday;
  if (day < 1) day += 7;
  const int lastDay = daysInMonth(time.wYear, time.wMonth);
  for (int week = 2; week <= rule.wDay && day + 7 <= lastDay; ++week) day += 7;
  if (time.wDay != day) return time.wDay > day ? 1 : -1;
  if (time.wHour != rule.wHour) return time.wHour > rule.wHour ? 1 : -1;
  if (time.wMinute != rule.wMinute) return time.wMinute > rule.wMinute ? 1 : -1;
  return time.wSecond != 0 || time.wMilliseconds != 0 ? 1 : 0;
}

}  // namespace

CTimeManager::CTimeManager() : calls_(TimeZoneCalls::current()) {}

// One division instead of the microseconds' two: truncated divisions by 10
// and then 1000 give what one by 10000 gives.
std::int64_t CTimeManager::nowMillis() { return fileTimeToMillis(fileTimeNow()); }

std::int64_t CTimeManager::nowMicros() { return fileTimeToMicros(fileTimeNow()); }

void CTimeManager::toLocalFieldsMillis(TimeFields& fields, std::int64_t millis) {
  toLocalFields(fields, millis * 1000);
}

void CTimeManager::toLocalFields(TimeFields& fields, std::int64_t micros) {
  std::int64_t offset = getLocalOffset(micros);
  toUTCFields(fields, micros + offset);
  fields.zoneBias = getTimeZoneBias();
  fields.offset = offset;
}

void CTimeManager::toUTCFieldsMillis(TimeFields& fields, std::int64_t millis) {
  toUTCFields(fields, millis * 1000);
}

void CTimeManager::toUTCFields(TimeFields& fields, std::int64_t micros) {
  SYSTEMTIME parts = split(micros);
  fields = toTimeFields(parts);
  std::int64_t whole = 0;
  if (join(parts, whole) && micros > whole) {
    fields.microsecond = static_cast<std::int32_t>(micros - whole);
  }
}

std::int64_t CTimeManager::localFieldsToMicros(TimeFields& fields) {
  std::int64_t asUTC = utcFieldsToMicros(fields);
  return asUTC - getLocalOffset(asUTC);
}

std::int64_t CTimeManager::localFieldsToMillis(TimeFields& fields) {
  return localFieldsToMicros(fields) / 1000;
}

std::int64_t CTimeManager::utcFieldsToMillis(TimeFields& fields) {
  return utcFieldsToMicros(fields) / 1000;
}

std::int64_t CTimeManager::utcFieldsToMicros(TimeFields& fields) {
  FILETIME fileTime = {};
  SYSTEMTIME parts = toSystemTime(fields);
  SystemTimeToFileTime(&parts, &fileTime);
  std::int64_t micros = fileTimeToMicros(fileTimeValue(fileTime));
  fields.dayOfWeek = split(micros).wDayOfWeek;
  return micros;
}

std::int64_t CTimeManager::getTimeZoneBias() { return -minutes(currentZone().Bias); }

std::int64_t CTimeManager::getLocalOffset(std::int64_t micros) {
  return utcToLocal(micros) - micros;
}

std::int64_t CTimeManager::utcToLocal(std::int64_t micros) {
  std::int64_t result = 0;
  if (calls_.systemToLocal) {
    if (convert(calls_.systemToLocal, nullptr, micros, result)) return result;
    // Mend: the plain steps ignore the failure and read the unfilled record
    // (a time of 1601); a time the system cannot convert takes the standard
    // offset.
    const TIME_ZONE_INFORMATION zone = currentZone();
    return micros - minutes(zone.Bias + zone.StandardBias);
  }
  const TIME_ZONE_INFORMATION zone = currentZone();
  if (zone.DaylightDate.wMonth == 0) return micros - minutes(zone.Bias);
  const std::int64_t standard = micros - minutes(zone.Bias + zone.StandardBias);
  const std::int64_t daylight = micros - minutes(zone.Bias + zone.DaylightBias);
  const SYSTEMTIME standardClock = split(standard);
  const SYSTEMTIME daylightClock = split(daylight);
  int cmpD = compareToTransition(standardClock, zone.DaylightDate);
  int cmpS = compareToTransition(daylightClock, zone.StandardDate);
  // The two clocks may lie on either side of a new year.
  if (daylightClock.wYear > standardClock.wYear) cmpS = 1;
  if (daylightClock.wYear < standardClock.wYear) cmpD = 1;
  return inDaylightSaving(zone, cmpD, cmpS) ? daylight : standard;
}

std::int64_t CTimeManager::localToUTC(std::int64_t micros) {
  const TIME_ZONE_INFORMATION zone = currentZone();
  std::int64_t result = 0;
  if (calls_.localToSystem) {
    if (convert(calls_.localToSystem, &zone, micros, result)) return result;
    // Mend: a time the system cannot convert takes the standard offset, as
    // in utcToLocal, rather than the unfilled record.
    return micros + minutes(zone.Bias + zone.StandardBias);
  }
  if (zone.DaylightDate.wMonth == 0) return micros + minutes(zone.Bias);
  const SYSTEMTIME local = split(micros);
  int cmpD = compareToTransition(local, zone.DaylightDate);
  int cmpS = compareToTransition(local, zone.StandardDate);
  return micros + minutes(zone.Bias + (inDaylightSaving(zone, cmpD, cmpS) ? zone.DaylightBias
                                                                          : zone.StandardBias));
}

// The texts are made from the UTC fields; the date calls read only
// their date, the time calls only their time.
String CTimeManager::formatDate(std::int64_t micros) {
  return formatText(&GetDateFormatW, DATE_SHORTDATE, split(micros));
}

String CTimeManager::formatTime(std::int64_t micros) {
  return formatText(&GetTimeFormatW, TIME_NOSECONDS, split(micros));
}

String CTimeManager::formatDateTime(std::int64_t micros) {
  String date = formatDate(micros);
  if (date->isEmpty()) return String::empty();
  String time = formatTime(micros);
  if (time->isEmpty()) return date;
  return date + " " + time;
}

}  // namespace win32
}  // namespace quon
