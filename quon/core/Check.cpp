/*
 * Reports a broken contract on stderr, then ends the process.
 */
#include "quon/core/Check.h"

#include <cstdio>
#include <cstdlib>

namespace quon {
namespace internal {

void checkFailed(const char* condition, const char* file, int line) noexcept {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  // abort() need not flush streams.
  std::fflush(stderr);
  std::abort();
}

}  // namespace internal
}  // namespace quon
