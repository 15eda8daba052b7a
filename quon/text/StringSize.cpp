/*
 * Adds the terminator's size to a byte size in 64 bits and checks the sum before narrowing it to
 * int.
 */
#include "quon/text/StringSize.h"

#include <new>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace {

constexpr std::int64_t kBufferLimit = 0x7FFFFFFF;

}  // namespace

int stringBufferSize(std::int64_t byteSize, int zeroSize) {
  const StringBufferLimit* lowered = internal::OverrideForTesting<StringBufferLimit>::installed();
  const std::int64_t limit = lowered ? lowered->bytes : kBufferLimit;
  std::int64_t total = byteSize + zeroSize;
  // With the default limit, 0x7FFFFFFE bytes and a 1-byte zero just fit; a 2-byte zero throws.
  if (byteSize < 0 || total > limit) throw std::bad_alloc();
  return static_cast<int>(total);
}

}  // namespace quon
