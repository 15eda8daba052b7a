#ifndef QUON_TEXT_INTERNAL_COPYBYTES_H
#define QUON_TEXT_INTERNAL_COPYBYTES_H

#include <cstddef>
#include <cstring>

namespace quon {
namespace internal {

// Copies |count| bytes between buffers that do not overlap. Most texts are
// short, and calling the run time's memcpy costs as much as copying a short
// one: up to 64 bytes are copied inline, in pieces of fixed size whose last
// one overlaps the piece before it.
inline void copyBytes(void* to, const void* from, std::size_t count) {
  unsigned char* out = static_cast<unsigned char*>(to);
  const unsigned char* in = static_cast<const unsigned char*>(from);
  if (count > 64) {
    std::memcpy(out, in, count);
  } else if (count >= 8) {
    for (std::size_t i = 0; i + 8 < count; i += 8) std::memcpy(out + i, in + i, 8);
    std::memcpy(out + count - 8, in + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(out, in, 4);
    std::memcpy(out + count - 4, in + count - 4, 4);
  } else if (count >= 2) {
    std::memcpy(out, in, 2);
    std::memcpy(out + count - 2, in + count - 2, 2);
  } else if (count == 1) {
    *out = *in;
  }
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_COPYBYTES_H
