// Registered once per time zone (the Unix TZ of the Wine process decides
// the zone; see CMakeLists.txt), so each test runs in every zone.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "quon/core/P.h"
#include "quon/win32/time/CTimeManager.h"
#include "quon/win32/time/FileTime.h"
#include "tests/quon/win32/Win32TestChild.h"
#include "tests/quon/win32/time/ZoneCheck.h"
#include "tests/support/Files.h"
#include "tests/support/TestFolder.h"

namespace {

using quon::P;
using quon::TimeFields;
using quon::win32::CTimeManager;
using quon::win32::TimeZoneCalls;

constexpr std::int64_t kMinute = 60000000;

TIME_ZONE_INFORMATION currentZone() {
  TIME_ZONE_INFORMATION zone = {};
  GetTimeZoneInformation(&zone);
  return zone;
}

// Windows marks a zone without daylight saving by a zero month in the changeover dates.
bool hasDaylightSaving() { return currentZone().DaylightDate.wMonth != 0; }

P<CTimeManager> systemManager() { return P<CTimeManager>::adopt(new CTimeManager); }
P<CTimeManager> ownRuleManager() {
  return P<CTimeManager>::adopt(new CTimeManager(TimeZoneCalls{nullptr, nullptr}));
}

// Guards the registrations: each must really run in its zone.
TEST(ZoneTest, IsTheOneTheRegistrationAskedFor) {
  struct Case {
    const char* tz;  // "" for the registration without TZ
    LONG bias;
    bool daylightSaving;
  };
  const Case cases[] = {{"", 0, false},
                        {"Europe/Berlin", -60, true},
                        {"America/New_York", 300, true},
                        {"Australia/Sydney", -600, true},
                        {"Asia/Tokyo", -540, false}};
  const char* tz = std::getenv("TZ");
  std::string asked = tz ? tz : "";
  int matched = 0;
  for (const Case& c : cases) {
    if (asked != c.tz) continue;
    ++matched;
    EXPECT_EQ(currentZone().Bias, c.bias) << asked;
    EXPECT_EQ(hasDaylightSaving(), c.daylightSaving) << asked;
  }
  EXPECT_EQ(matched, 1) << "TZ=" << asked << " has no row";
}

TEST(ZoneTest, LocalTimesMatchTheSystemWithItsFunctionsAndWithTheOwnRule) {
  struct Case {
    const char* name;
    P<CTimeManager> manager;
  };
  const Case cases[] = {{"system functions", systemManager()}, {"own rule", ownRuleManager()}};
  for (const Case& c : cases) {
    testing_support::ZoneReport report = testing_support::checkZone(*c.manager, 2021);
    EXPECT_EQ(report.mismatches, 0) << c.name << ": " << testing_support::describe(report);
    EXPECT_EQ(report.transitions, hasDaylightSaving() ? 2 : 0) << c.name;
  }
}

// Below NT 5.1 the local-to-UTC conversion, and on 9x both, are missing, so
// the manager the accessor makes there uses the own rule.
TEST(ZoneTest, OldWindowsVersionsUseTheOwnRule) {
  testing_support::TestFolder folder;
  const wchar_t* const versions[] = {L"win2k", L"win98"};
  for (const wchar_t* version : versions) {
    std::wstring name = std::wstring(L"quon_zone_") + version;
    std::wstring output = folder / (name + L".txt");
    ASSERT_EQ(testing_support::runChildAs(folder, name, version,
                                          L"zone " + testing_support::inQuotes(output)),
              0);
    std::string report = testing_support::readBytes(output);
    EXPECT_NE(report.find(" mismatches 0\n"), std::string::npos)
        << testing::PrintToString(std::wstring(version)) << ": " << report;
    EXPECT_NE(report.find(hasDaylightSaving() ? " transitions 2 " : " transitions 0 "),
              std::string::npos)
        << report;
  }
}

TEST(ZoneTest, SubMillisecondsSurviveTheSystemConversions) {
  // 2021-07-01 00:00 UTC, in the summer of either hemisphere.
  const std::int64_t july = 3834086400000000;
  for (const P<CTimeManager>& manager : {systemManager(), ownRuleManager()}) {
    std::int64_t offset = manager->getLocalOffset(july);
    EXPECT_EQ(manager->getLocalOffset(july + 123), offset);
    EXPECT_EQ(offset % kMinute, 0);
    EXPECT_EQ(manager->localToUTC(july + offset + 123), july + 123);
    TimeFields fields;
    manager->toLocalFields(fields, july + 456789);
    EXPECT_EQ(fields.millisecond, 456);
    EXPECT_EQ(fields.microsecond, 789);
  }
}

TEST(ZoneTest, ZoneBiasIsTheStandardOffset) {
  const TIME_ZONE_INFORMATION zone = currentZone();
  const std::int64_t standard = -static_cast<std::int64_t>(zone.Bias) * kMinute;
  P<CTimeManager> manager = systemManager();
  EXPECT_EQ(manager->getTimeZoneBias(), standard);
  TimeFields fields;
  manager->toLocalFields(fields, 3834086400000000);
  EXPECT_EQ(fields.zoneBias, standard);
  if (!hasDaylightSaving()) {
    EXPECT_EQ(fields.offset, standard);
  }
}

// The system cannot convert some times it can split (1601-01-01 00:00 UTC
// in New York); those, and times it cannot split at all, get the zone's
// standard offset.
TEST(ZoneTest, TimesTheSystemCannotConvertGetTheStandardOffset) {
  const TIME_ZONE_INFORMATION zone = currentZone();
  const std::int64_t standard = -static_cast<std::int64_t>(zone.Bias + zone.StandardBias) * kMinute;
  const std::int64_t start1601 = -quon::win32::kEpochMicros;
  SYSTEMTIME utc = {1601, 1, 1, 1, 0, 0, 0, 0};
  SYSTEMTIME local = {};
  const bool systemConverts = SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
  P<CTimeManager> manager = systemManager();
  if (systemConverts) {
    EXPECT_EQ(local.wYear * 10000 + local.wMonth * 100 + local.wDay, 16010101)
        << "east of Greenwich the system converts it";
  } else {
    EXPECT_EQ(manager->getLocalOffset(start1601), standard);
  }
  const std::int64_t before1601 = start1601 - 3600000000;
  EXPECT_EQ(manager->getLocalOffset(before1601), standard);
  EXPECT_EQ(manager->localToUTC(before1601), before1601 - standard);
}

}  // namespace
