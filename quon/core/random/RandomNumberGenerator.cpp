/*
 * Gives all callers one shared generator: getSingleton takes makeRandomNumberGenerator as a
 * template argument, and adopt wraps the new object without a further count.
 */
#include "quon/core/random/RandomNumberGenerator.h"

#include "quon/core/Singleton.h"

namespace quon {

namespace {

P<CMersenneTwisterRandomNumberGenerator> makeRandomNumberGenerator() {
  return P<CMersenneTwisterRandomNumberGenerator>::adopt(new CMersenneTwisterRandomNumberGenerator);
}

}  // namespace

const P<CMersenneTwisterRandomNumberGenerator>& getRandomNumberGenerator() {
  return getSingleton<CMersenneTwisterRandomNumberGenerator, &makeRandomNumberGenerator>();
}

}  // namespace quon
