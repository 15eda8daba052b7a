#ifndef QUON_TEXT_CUTF16CHARENCODING_H
#define QUON_TEXT_CUTF16CHARENCODING_H

#include <cstdint>

#include "quon/text/internal/TCodecEncoding.h"

namespace quon {
namespace internal {
struct UTF16Rules;
}  // namespace internal

// UTF-16 in 16-bit little-endian units (the units of wchar_t text). A
// surrogate pair is one code point; a lone surrogate is malformed and cannot
// be encoded.
class CUTF16CharEncoding final : public internal::TCodecEncoding<internal::UTF16Rules> {
 public:
  static constexpr std::uint32_t kId = 0x36314655;  // "UF16"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "UTF-16"; }
};

}  // namespace quon

#endif  // QUON_TEXT_CUTF16CHARENCODING_H
