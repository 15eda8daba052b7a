#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"
#include "quon/core/random/RandomNumberGenerator.h"
#include "quon/win32/time/TimeManager.h"

namespace {

using quon::CMersenneTwisterRandomNumberGenerator;

TEST(MersenneTwisterTest, SeedGivesTheStandardSequence) {
  CMersenneTwisterRandomNumberGenerator random;
  random.seed(5489);
  EXPECT_EQ(random.nextUInt32(), 3499211612u);
  EXPECT_EQ(random.nextUInt32(), 581869302u);
  for (int i = 3; i < 10000; ++i) random.nextUInt32();
  EXPECT_EQ(random.nextUInt32(), 4123659995u) << "the 10000th output";
}

TEST(MersenneTwisterTest, EqualsTheStandardLibrarysGenerator) {
  const std::uint32_t seeds[] = {0, 1, 5489, 0x80000000u, 0xFFFFFFFFu, 19650218};
  for (std::uint32_t seed : seeds) {
    CMersenneTwisterRandomNumberGenerator random;
    random.seed(seed);
    std::mt19937 peer(seed);
    int differences = 0;
    for (int i = 0; i < 100000; ++i) differences += random.nextUInt32() != peer();
    EXPECT_EQ(differences, 0) << "seed " << seed;
  }
}

TEST(MersenneTwisterTest, IsSeededWithTheLowBitsOfTheClocksMilliseconds) {
  EXPECT_EQ(quon::getRandomNumberGenerator().get(), quon::getRandomNumberGenerator().get());
  std::int64_t before = quon::getTimeManager()->nowMillis();
  CMersenneTwisterRandomNumberGenerator random;
  std::int64_t after = quon::getTimeManager()->nowMillis();
  std::uint32_t first = random.nextUInt32();
  bool matched = false;
  for (std::int64_t millis = before; millis <= after && !matched; ++millis) {
    matched = std::mt19937(static_cast<std::uint32_t>(millis))() == first;
  }
  EXPECT_TRUE(matched) << "no seed between " << before << " and " << after;
}

}  // namespace
