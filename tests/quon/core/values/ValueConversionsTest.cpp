#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "quon/core/values/CBool.h"
#include "quon/core/values/CDouble.h"
#include "quon/core/values/CFloat.h"
#include "quon/core/values/CInt.h"
#include "quon/core/values/CInt64.h"
#include "quon/core/values/ValueConversions.h"
#include "quon/text/String.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// The fallbacks every case passes: a value that no box below converts to.
constexpr bool kNoBool = true;
constexpr std::int32_t kNoInt = 7;
constexpr std::int64_t kNoInt64 = 7;
constexpr float kNoFloat = 7.5f;
constexpr double kNoDouble = 7.5;

// One box (or other object) read by every getter.
struct BoxCase {
  const char* name;
  P<IBase> box;
  bool asBool;
  std::int32_t asInt;
  std::int64_t asInt64;
  float asFloat;
  double asDouble;
};

TEST(ValueConversionsTest, EveryBoxByEveryGetter) {
  const BoxCase cases[] = {
      {"null object", nullptr, kNoBool, kNoInt, kNoInt64, kNoFloat, kNoDouble},
      {"bool never converts to a number", CBool::create(false), false, kNoInt, kNoInt64, kNoFloat,
       kNoDouble},
      {"int 5", CInt::create(5), kNoBool, 5, 5, 5.0f, 5.0},
      {"negative int sign-extends", CInt::create(-3), kNoBool, -3, -3, -3.0f, -3.0},
      {"int64 gives an int its low 32 bits", CInt64::create((std::int64_t(1) << 32) + 5), kNoBool,
       5, (std::int64_t(1) << 32) + 5, 4294967301.0f, 4294967301.0},
      {"double truncates toward zero", CDouble::create(2.9), kNoBool, 2, 2, 2.9f, 2.9},
      {"negative double truncates toward zero", CDouble::create(-2.9), kNoBool, -2, -2, -2.9f,
       -2.9},
      {"double above the int range saturates", CDouble::create(3e9), kNoBool, kIntMax, 3000000000,
       3e9f, 3e9},
      {"double below the int64 range saturates", CDouble::create(-1e300), kNoBool, kIntMin,
       kInt64Min, -std::numeric_limits<float>::infinity(), -1e300},
      {"infinity saturates", CDouble::create(kInf), kNoBool, kIntMax, kInt64Max,
       std::numeric_limits<float>::infinity(), kInf},
      {"float truncates", CFloat::create(-7.75f), kNoBool, -7, -7, -7.75f, -7.75},
      {"float above the int64 range saturates", CFloat::create(1e19f), kNoBool, kIntMax, kInt64Max,
       1e19f, double(1e19f)},
      {"a string is not parsed", String("12").getString(), kNoBool, kNoInt, kNoInt64, kNoFloat,
       kNoDouble},
  };
  for (const BoxCase& c : cases) {
    testing_support::CaseLabel label(c.name);
    EXPECT_EQ(c.asBool, toBool(c.box.get(), kNoBool));
    EXPECT_EQ(c.asInt, toInt(c.box.get(), kNoInt));
    EXPECT_EQ(c.asInt64, toInt64(c.box.get(), kNoInt64));
    EXPECT_EQ(c.asFloat, toFloat(c.box.get(), kNoFloat));
    EXPECT_EQ(c.asDouble, toDouble(c.box.get(), kNoDouble));
  }
}

TEST(ValueConversionsTest, NaNGivesZeroToIntegers) {
  P<CDouble> nan = CDouble::create(kNaN);
  EXPECT_EQ(0, toInt(nan.get(), kNoInt));
  EXPECT_EQ(0, toInt64(nan.get(), kNoInt64));
  // NaN is unequal to itself, so an equality check would fail even on a correct result.
  EXPECT_TRUE(std::isnan(toFloat(nan.get(), kNoFloat)));
  // Starting at 7 shows that findInt really writes the 0: a NaN counts as found. The later call on
  // a bool box must then return false without touching that 0.
  std::int32_t found = kNoInt;
  EXPECT_TRUE(findInt(nan.get(), found));
  EXPECT_FALSE(findInt(CBool::create(true).get(), found));
  EXPECT_EQ(0, found);  // left alone when nothing is found
}

// An object that offers an int and a double box through its cast
// alternatives: the table's order of interfaces decides which one reads.
class CIntAndDouble : public CObject {
 public:
  // The requested type is ignored and the same list is handed out for any request. The double node
  // leads the list, so toInt giving 1 below can't come from list order.
  bool queryCast(const std::type_info&, IBase**, CastNode** alternatives) override {
    *alternatives = &first_;
    return true;
  }

 private:
  // Members are initialised in declaration order, so both boxes must stay above the nodes that
  // take their pointers.
  P<CDouble> double_ = CDouble::create(2.5);
  P<CInt> int_ = CInt::create(1);
  CastNode second_ = {int_.get(), nullptr};
  CastNode first_ = {double_.get(), &second_};
};

TEST(ValueConversionsTest, InterfacesAreTriedInOrder) {
  P<CIntAndDouble> both = P<CIntAndDouble>::adopt(new CIntAndDouble);
  EXPECT_EQ(1, toInt(both.get(), 0));       // IInt first
  // The double box holds 2.5, which truncates to 2; a result of 1 would mean the int box was read
  // first.
  EXPECT_EQ(2, toInt64(both.get(), 0));     // IDouble before IInt
  EXPECT_EQ(2.5f, toFloat(both.get(), 0));  // IDouble before IInt
  EXPECT_EQ(2.5, toDouble(both.get(), 0));
}

TEST(ValueConversionsTest, BoxesChangeInPlace) {
  P<CInt> box = CInt::create(1);
  box->setValue(9);
  EXPECT_EQ(9, box->getValue());
  EXPECT_EQ(1, box->referenceCount());
}

}  // namespace
}  // namespace quon
