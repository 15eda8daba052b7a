#ifndef QUON_WIN32_TIME_CTIMEMANAGER_H
#define QUON_WIN32_TIME_CTIMEMANAGER_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/time/ITimeManager.h"
#include "quon/win32/time/TimeZoneCalls.h"

namespace quon {
namespace win32 {

// The time manager over the system clock and the current time zone. Local
// conversions use the system's zone conversions where the system has them
// and an own daylight-saving rule over GetTimeZoneInformation otherwise.
// A conversion the system cannot do (a time it cannot split or join, a
// local time in no valid range) falls back on the zone's standard time.
class CTimeManager : public CObject, public virtual ITimeManager {
 public:
  // Over TimeZoneCalls::current().
  CTimeManager();
  // Over |calls| (a null conversion: the own rule instead), for a test or a
  // benchmark that compares the two.
  explicit CTimeManager(const TimeZoneCalls& calls) : calls_(calls) {}

  std::int64_t nowMillis() override;
  std::int64_t nowMicros() override;
  void toLocalFieldsMillis(TimeFields& fields, std::int64_t millis) override;
  void toLocalFields(TimeFields& fields, std::int64_t micros) override;
  void toUTCFieldsMillis(TimeFields& fields, std::int64_t millis) override;
  void toUTCFields(TimeFields& fields, std::int64_t micros) override;
  std::int64_t localFieldsToMicros(TimeFields& fields) override;
  std::int64_t localFieldsToMillis(TimeFields& fields) override;
  std::int64_t utcFieldsToMillis(TimeFields& fields) override;
  std::int64_t utcFieldsToMicros(TimeFields& fields) override;
  std::int64_t getTimeZoneBias() override;
  std::int64_t getLocalOffset(std::int64_t micros) override;
  std::int64_t utcToLocal(std::int64_t micros) override;
  std::int64_t localToUTC(std::int64_t micros) override;
  String formatDate(std::int64_t micros) override;
  String formatTime(std::int64_t micros) override;
  String formatDateTime(std::int64_t micros) override;

 private:
  TimeZoneCalls calls_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_TIME_CTIMEMANAGER_H
