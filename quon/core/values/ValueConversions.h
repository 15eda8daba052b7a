#ifndef QUON_CORE_VALUES_VALUECONVERSIONS_H
#define QUON_CORE_VALUES_VALUECONVERSIONS_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A flag or number read out of any object (null allowed): the first of the
// box interfaces offered, tried in the order given, by the probe cast. A
// bool never converts to a number nor a number to a bool, and strings are
// not parsed. The find forms answer whether a value was there and leave
// |value| alone when not; the to forms give |fallback| then.
//
// Conversions: a 64-bit value gives an int its low 32 bits; a floating
// value is truncated toward zero and saturates at the limits of an integer
// (NaN gives 0); a double beyond a float's range gives infinity.
//
//   toInt(CDouble::create(-2.9).get(), 0)  // -2
//   toInt(nullptr, 7)                      // 7

// IBool.
bool findBool(IBase* object, bool& value);
// IInt, IInt64, IDouble, IFloat.
bool findInt(IBase* object, std::int32_t& value);
// IInt64, IDouble, IInt, IFloat.
bool findInt64(IBase* object, std::int64_t& value);
// IFloat, IDouble, IInt64, IInt.
bool findFloat(IBase* object, float& value);
// IDouble, IFloat, IInt64, IInt.
bool findDouble(IBase* object, double& value);

bool toBool(IBase* object, bool fallback);
std::int32_t toInt(IBase* object, std::int32_t fallback);
std::int64_t toInt64(IBase* object, std::int64_t fallback);
float toFloat(IBase* object, float fallback);
double toDouble(IBase* object, double fallback);

}  // namespace quon

#endif  // QUON_CORE_VALUES_VALUECONVERSIONS_H
