#include "quon/text/internal/StringSize.h"

#include <new>

namespace quon {
namespace internal {
namespace {

constexpr std::int64_t kBufferLimit = 0x7FFFFFFF;

// Constant-initialised: no static constructor is needed before first use.
std::int64_t bufferLimit = kBufferLimit;

}  // namespace

int stringBufferSize(std::int64_t byteSize, int zeroSize) {
  std::int64_t total = byteSize + zeroSize;
  if (byteSize < 0 || total > bufferLimit) throw std::bad_alloc();
  return static_cast<int>(total);
}

void setStringBufferLimitForTesting(std::int64_t limit) {
  bufferLimit = limit > 0 && limit < kBufferLimit ? limit : kBufferLimit;
}

}  // namespace internal
}  // namespace quon
