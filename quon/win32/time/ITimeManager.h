#ifndef QUON_WIN32_TIME_ITIMEMANAGER_H
#define QUON_WIN32_TIME_ITIMEMANAGER_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/text/String.h"
#include "quon/win32/time/TimeFields.h"

namespace quon {

// The current time and conversions between times, fields and texts. Every
// time counts milliseconds ("millis") or microseconds ("micros") from
// 1900-01-01 00:00 UTC. Local time is that of the current zone, read afresh
// on each call that needs it. Nothing here raises: a time the system cannot
// split (before 1601, after 30827) gives fields of zeros.
class ITimeManager : public virtual IBase {
 public:
  virtual std::int64_t nowMillis() = 0;
  virtual std::int64_t nowMicros() = 0;
  // The local fields of a UTC time; zoneBias and offset filled.
  virtual void toLocalFieldsMillis(TimeFields& fields, std::int64_t millis) = 0;
  virtual void toLocalFields(TimeFields& fields, std::int64_t micros) = 0;
  // The UTC fields of a time; zoneBias and offset 0.
  virtual void toUTCFieldsMillis(TimeFields& fields, std::int64_t millis) = 0;
  virtual void toUTCFields(TimeFields& fields, std::int64_t micros) = 0;
  // The UTC time of local fields, read from year to millisecond, with the
  // offset of that instant taken as UTC; the weekday is written back.
  virtual std::int64_t localFieldsToMicros(TimeFields& fields) = 0;
  virtual std::int64_t localFieldsToMillis(TimeFields& fields) = 0;
  // The time of UTC fields, read from year to millisecond; the weekday is
  // written back.
  virtual std::int64_t utcFieldsToMillis(TimeFields& fields) = 0;
  virtual std::int64_t utcFieldsToMicros(TimeFields& fields) = 0;
  // The zone's standard offset, local minus UTC, in micros.
  virtual std::int64_t getTimeZoneBias() = 0;
  // utcToLocal(micros) - micros.
  virtual std::int64_t getLocalOffset(std::int64_t micros) = 0;
  virtual std::int64_t utcToLocal(std::int64_t micros) = 0;
  virtual std::int64_t localToUTC(std::int64_t micros) = 0;
  // Texts of the UTC fields of a time (pass a local time for local text):
  // the user's short date, the time without seconds, and both separated by
  // a blank (the date alone without a time text; empty without a date).
  virtual String formatDate(std::int64_t micros) = 0;
  virtual String formatTime(std::int64_t micros) = 0;
  virtual String formatDateTime(std::int64_t micros) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_TIME_ITIMEMANAGER_H
