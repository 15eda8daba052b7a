#ifndef QUON_TEXT_CLATIN1CHARENCODING_H
#define QUON_TEXT_CLATIN1CHARENCODING_H

#include <cstdint>

#include "quon/text/internal/TCodecEncoding.h"

namespace quon {
namespace internal {
struct Latin1Rules;
}  // namespace internal

// ISO 8859-1: one byte per code point, the byte's value. Code points above
// 0xFF are written as "?", so every code point has a size and transcoding
// into Latin-1 never drops one.
class CLatin1CharEncoding final : public internal::TCodecEncoding<internal::Latin1Rules> {
 public:
  static constexpr std::uint32_t kId = 0x3154414C;  // "LAT1"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "Latin-1"; }
};

}  // namespace quon

#endif  // QUON_TEXT_CLATIN1CHARENCODING_H
