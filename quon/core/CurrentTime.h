#ifndef QUON_CORE_CURRENTTIME_H
#define QUON_CORE_CURRENTTIME_H

#include <cstdint>

namespace quon {
namespace internal {

// What the core needs of the clock, asked of the time manager (defined in
// quon/win32/time/TimeManager.cpp, so that the core includes no Windows
// header).

// getTimeManager()->nowMillis(): milliseconds from 1900-01-01 00:00 UTC.
std::int64_t nowMillis();

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_CURRENTTIME_H
