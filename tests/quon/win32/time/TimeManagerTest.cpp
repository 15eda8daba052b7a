#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "quon/core/P.h"
#include "quon/win32/time/FileTime.h"
#include "quon/win32/time/TimeManager.h"
#include "tests/support/Strings.h"

namespace {

using quon::getTimeManager;
using quon::TimeFields;
using testing_support::wide;
using namespace quon::win32;

// 2000-01-01 00:00 UTC, a Saturday, and 2004-02-29 00:00 UTC, a Sunday.
constexpr std::int64_t kMillennium = 3155673600000000;
constexpr std::int64_t kLeapDay2004 = 3287001600000000;

TEST(FileTimeTest, ConvertsAtTheEpochAndTruncatesTowardZero) {
  struct Case {
    const char* name;
    std::int64_t got;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"epoch to millis", fileTimeToMillis(94354848000000000), 0},
      {"one millisecond", fileTimeToMillis(94354848000010000), 1},
      {"1.5 ms before 1900", fileTimeToMillis(94354848000000000 - 15000), -1},
      {"1.5 us before 1900", fileTimeToMicros(94354848000000000 - 15), -1},
      {"epoch to file time", microsToFileTime(0), 94354848000000000},
      {"micros back", fileTimeToMicros(microsToFileTime(-123456789)), -123456789},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(TimeManagerTest, NowFollowsTheSystemClock) {
  FILETIME before;
  GetSystemTimeAsFileTime(&before);
  std::int64_t now = getTimeManager()->nowMillis();
  FILETIME after;
  GetSystemTimeAsFileTime(&after);
  auto millis = [](const FILETIME& time) { return fileTimeToMillis(fileTimeValue(time)); };
  EXPECT_GE(now, millis(before) - 20);
  EXPECT_LE(now, millis(after) + 20);
}

// Milliseconds are the microseconds of the same clock divided by 1000.
TEST(TimeManagerTest, NowInMillisecondsIsNowInMicrosecondsDividedBy1000) {
  const std::int64_t before = getTimeManager()->nowMillis();
  const std::int64_t micros = getTimeManager()->nowMicros();
  const std::int64_t after = getTimeManager()->nowMillis();
  EXPECT_LE(before, micros / 1000);
  EXPECT_GE(after, micros / 1000);
}

TEST(TimeManagerTest, UTCFieldsCarryMicrosecondAndWeekday) {
  TimeFields fields;
  getTimeManager()->toUTCFields(fields, kMillennium + 45296789012);  // 12:34:56.789012
  EXPECT_EQ(fields.year, 2000);
  EXPECT_EQ(fields.month, 1);
  EXPECT_EQ(fields.day, 1);
  EXPECT_EQ(fields.hour, 12);
  EXPECT_EQ(fields.minute, 34);
  EXPECT_EQ(fields.second, 56);
  EXPECT_EQ(fields.millisecond, 789);
  EXPECT_EQ(fields.microsecond, 12);
  EXPECT_EQ(fields.dayOfWeek, 6);
  EXPECT_EQ(fields.zoneBias, 0);
  EXPECT_EQ(fields.offset, 0);

  TimeFields millis;
  getTimeManager()->toUTCFieldsMillis(millis, kMillennium / 1000 + 1);
  EXPECT_EQ(millis.millisecond, 1);
  EXPECT_EQ(millis.microsecond, 0);
}

TEST(TimeManagerTest, FieldsToTimeWriteTheWeekday) {
  TimeFields fields = {2004, 2, 29, 1, 2, 3, 4, 999, 9, 77, 88};
  EXPECT_EQ(getTimeManager()->utcFieldsToMicros(fields), kLeapDay2004 + 3723004000)
      << "the microsecond, zone and offset fields are not read";
  EXPECT_EQ(fields.dayOfWeek, 0);
  fields.dayOfWeek = 9;
  EXPECT_EQ(getTimeManager()->utcFieldsToMillis(fields), (kLeapDay2004 + 3723004000) / 1000);
  EXPECT_EQ(fields.dayOfWeek, 0);
  fields.dayOfWeek = 9;
  std::int64_t local = getTimeManager()->localFieldsToMicros(fields);
  EXPECT_EQ(fields.dayOfWeek, 0);
  EXPECT_EQ(local, kLeapDay2004 + 3723004000 -
                       getTimeManager()->getLocalOffset(kLeapDay2004 + 3723004000));
}

TEST(TimeManagerTest, TimesOutsideTheSystemRangeGiveZeroFields) {
  TimeFields fields;
  getTimeManager()->toUTCFields(fields, -kEpochMicros - 1000000);  // 1600-12-31 23:59:59
  EXPECT_EQ(fields.year, 0);
  EXPECT_EQ(fields.month, 0);
  EXPECT_EQ(fields.microsecond, 0);
}

std::wstring systemText(bool date, const SYSTEMTIME& fields) {
  // The zeroed buffer makes a failed format call return an empty text, which the test's
  // ASSERT_FALSE lines catch before comparing.
  wchar_t buffer[256] = {};
  if (date) {
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &fields, nullptr, buffer, 256);
  } else {
    GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &fields, nullptr, buffer, 256);
  }
  return buffer;
}

TEST(TimeManagerTest, TextsAreTheSystemsOfTheUTCFields) {
  const std::int64_t time = kLeapDay2004 + 49530000000;  // 13:45:30
  SYSTEMTIME fields = {2004, 2, 0, 29, 13, 45, 30, 0};
  const std::wstring date = systemText(true, fields);
  const std::wstring clock = systemText(false, fields);
  ASSERT_FALSE(date.empty());
  ASSERT_FALSE(clock.empty());
  EXPECT_EQ(wide(getTimeManager()->formatDate(time)), date);
  EXPECT_EQ(wide(getTimeManager()->formatTime(time)), clock);
  EXPECT_EQ(wide(getTimeManager()->formatDateTime(time)), date + L" " + clock);
  // A time the system cannot split has no date text, so no text at all.
  EXPECT_EQ(wide(getTimeManager()->formatDateTime(-kEpochMicros - 1)), L"");
}

}  // namespace
