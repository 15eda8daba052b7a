/*
 * Reads a flag or number out of an object by probing it for one box interface after another and
 * converting the first value found. Each find function is a chain of tryOne calls joined by ||, so
 * the order of the calls is the order of preference and a hit skips the later probes. tryOne
 * writes its output only on a hit, which lets the to functions pass their own fallback in as the
 * output and return it. The helpers saturated and narrowed handle the floating values whose plain
 * cast would be undefined.
 */
#include "quon/core/values/ValueConversions.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "quon/core/Cast.h"
#include "quon/core/values/IBool.h"
#include "quon/core/values/IDouble.h"
#include "quon/core/values/IFloat.h"
#include "quon/core/values/IInt.h"
#include "quon/core/values/IInt64.h"

namespace quon {
namespace {

// The integer nearest to |value| truncated toward zero; the language leaves
// the conversion of values outside the range undefined.
template <class Integer>
Integer saturated(double value) {
  // NaN fails both range tests below, so without this line it would reach the cast.
  if (std::isnan(value)) return 0;
  // Both limits as doubles: the minimum is exact, the maximum + 1 a power
  // of two.
  const double low = static_cast<double>(std::numeric_limits<Integer>::min());
  // For 32 bits this is 2147483648.0. The 64-bit maximum has no exact double, which is why the
  // upper bound is derived from the minimum.
  const double highEnd = -low;
  if (value >= highEnd) return std::numeric_limits<Integer>::max();
  if (value <= low) return std::numeric_limits<Integer>::min();
  return static_cast<Integer>(value);
}

float narrowed(double value) {
  // NaN fails both comparisons and stays NaN through the cast.
  if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// The value of the box interface I when |object| offers it.
template <class I, class Result, class Convert>
bool tryOne(IBase* object, Result& value, Convert convert) {
  if (I* box = probeCast<I>(object)) {
    value = convert(box->getValue());
    return true;
  }
  return false;
}

}  // namespace

bool findBool(IBase* object, bool& value) {
  return tryOne<IBool>(object, value, [](bool v) { return v; });
}

// The 64-bit box wraps where the floating boxes saturate: 0x100000005 gives 5 and 0xFFFFFFFF gives
// -1, while a double of 3e9 gives 2147483647.
bool findInt(IBase* object, std::int32_t& value) {
  return tryOne<IInt>(object, value, [](std::int32_t v) { return v; }) ||
         tryOne<IInt64>(object, value,
                        [](std::int64_t v) { return static_cast<std::int32_t>(v & 0xFFFFFFFF); }) ||
         tryOne<IDouble>(object, value, [](double v) { return saturated<std::int32_t>(v); }) ||
         tryOne<IFloat>(object, value, [](float v) { return saturated<std::int32_t>(v); });
}

// An object offering both a double and a 32-bit box is read as the double, the reverse of
// findInt's preference.
bool findInt64(IBase* object, std::int64_t& value) {
  return tryOne<IInt64>(object, value, [](std::int64_t v) { return v; }) ||
         tryOne<IDouble>(object, value, [](double v) { return saturated<std::int64_t>(v); }) ||
         tryOne<IInt>(object, value, [](std::int32_t v) { return std::int64_t(v); }) ||
         tryOne<IFloat>(object, value, [](float v) { return saturated<std::int64_t>(v); });
}

bool findFloat(IBase* object, float& value) {
  return tryOne<IFloat>(object, value, [](float v) { return v; }) ||
         tryOne<IDouble>(object, value, [](double v) { return narrowed(v); }) ||
         tryOne<IInt64>(object, value, [](std::int64_t v) { return static_cast<float>(v); }) ||
         tryOne<IInt>(object, value, [](std::int32_t v) { return static_cast<float>(v); });
}

bool findDouble(IBase* object, double& value) {
  return tryOne<IDouble>(object, value, [](double v) { return v; }) ||
         tryOne<IFloat>(object, value, [](float v) { return double(v); }) ||
         tryOne<IInt64>(object, value, [](std::int64_t v) { return static_cast<double>(v); }) ||
         tryOne<IInt>(object, value, [](std::int32_t v) { return double(v); });
}

bool toBool(IBase* object, bool fallback) {
  findBool(object, fallback);
  return fallback;
}

std::int32_t toInt(IBase* object, std::int32_t fallback) {
  findInt(object, fallback);
  return fallback;
}

std::int64_t toInt64(IBase* object, std::int64_t fallback) {
  findInt64(object, fallback);
  return fallback;
}

float toFloat(IBase* object, float fallback) {
  findFloat(object, fallback);
  return fallback;
}

double toDouble(IBase* object, double fallback) {
  findDouble(object, fallback);
  return fallback;
}

}  // namespace quon
