#ifndef QUON_CORE_RANDOM_CMERSENNETWISTERRANDOMNUMBERGENERATOR_H
#define QUON_CORE_RANDOM_CMERSENNETWISTERRANDOMNUMBERGENERATOR_H

#include <cstdint>

#include "quon/core/CObject.h"

namespace quon {

// The standard 32-bit Mersenne Twister (MT19937): equal seeds give equal
// sequences, the same as std::mt19937's. Not locked: one thread at a time.
//
//   CMersenneTwisterRandomNumberGenerator random;
//   random.seed(5489);
//   random.nextUInt32();  // 3499211612
class CMersenneTwisterRandomNumberGenerator : public CObject {
 public:
  // Seeded with the low 32 bits of the time manager's current milliseconds,
  // so two generators made in the same millisecond agree.
  CMersenneTwisterRandomNumberGenerator();

  void seed(std::uint32_t value);

  // The next number, over the whole range of 32 bits.
  std::uint32_t nextUInt32() {
    if (index_ >= kStateSize) refill();
    std::uint32_t y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
  }

 private:
  static constexpr int kStateSize = 624;

  // Makes the next 624 words (seeding with 5489 first when never seeded).
  void refill();

  std::uint32_t state_[kStateSize];
  int index_;  // kStateSize + 1 until seeded
};

}  // namespace quon

#endif  // QUON_CORE_RANDOM_CMERSENNETWISTERRANDOMNUMBERGENERATOR_H
