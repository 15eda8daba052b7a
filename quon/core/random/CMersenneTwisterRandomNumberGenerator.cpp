#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"

#include "quon/core/CurrentTime.h"

namespace quon {

CMersenneTwisterRandomNumberGenerator::CMersenneTwisterRandomNumberGenerator()
    : state_(), index_(kStateSize + 1) {
  seed(static_cast<std::uint32_t>(internal::nowMillis()));
}

void CMersenneTwisterRandomNumberGenerator::seed(std::uint32_t value) {
  state_[0] = value;
  for (int i = 1; i < kStateSize; ++i) {
    state_[i] =
        1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }
  index_ = kStateSize;
}

namespace {

constexpr int kMiddle = 397;

inline std::uint32_t twist(std::uint32_t current, std::uint32_t next, std::uint32_t middle) {
  // The top bit comes from one word and the low 31 bits from its successor.
  std::uint32_t y = (current & 0x80000000u) | (next & 0x7FFFFFFFu);
  return middle ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
}

}  // namespace

void CMersenneTwisterRandomNumberGenerator::refill() {
  if (index_ == kStateSize + 1) seed(5489);
  // Three runs, so that no index wraps inside a loop.
  int i = 0;
  for (; i < kStateSize - kMiddle; ++i)
    state_[i] = twist(state_[i], state_[i + 1], state_[i + kMiddle]);
  for (; i < kStateSize - 1; ++i) {
    state_[i] = twist(state_[i], state_[i + 1], state_[i + kMiddle - kStateSize]);
  }
  state_[i] = twist(state_[i], state_[0], state_[kMiddle - 1]);
  index_ = 0;
}

}  // namespace quon
