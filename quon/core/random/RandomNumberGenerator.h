#ifndef QUON_CORE_RANDOM_RANDOMNUMBERGENERATOR_H
#define QUON_CORE_RANDOM_RANDOMNUMBERGENERATOR_H

#include "quon/core/P.h"
#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"

namespace quon {

// The process-wide generator, seeded from the clock when first used and
// released at exit.
const P<CMersenneTwisterRandomNumberGenerator>& getRandomNumberGenerator();

}  // namespace quon

#endif  // QUON_CORE_RANDOM_RANDOMNUMBERGENERATOR_H
