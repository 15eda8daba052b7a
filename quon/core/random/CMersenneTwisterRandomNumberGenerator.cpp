#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"

#include "quon/win32/time/TimeManager.h"

namespace quon {

CMersenneTwisterRandomNumberGenerator::CMersenneTwisterRandomNumberGenerator()
    : state_(), index_(kStateSize + 1) {
  seed(static_cast<std::uint32_t>(getTimeManager()->nowMillis()));
}

void CMersenneTwisterRandomNumberGenerator::seed(std::uint32_t value) {
  state_[0] = value;
  for (int i = 1; i < kStateSize; ++i) {
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }
  index_ = kStateSize;
}

void CMersenneTwisterRandomNumberGenerator::refill() {
  constexpr int kMiddle = 397;
  if (index_ == kStateSize + 1) seed(5489);
  for (int i = 0; i < kStateSize; ++i) {
    std::uint32_t y = (state_[i] & 0x80000000u) | (state_[(i + 1) % kStateSize] & 0x7FFFFFFFu);
    state_[i] = state_[(i + kMiddle) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
  }
  index_ = 0;
}

}  // namespace quon
