#ifndef QUON_TEXT_CUTF32CHARENCODING_H
#define QUON_TEXT_CUTF32CHARENCODING_H

#include <cstdint>

#include "quon/text/internal/TCodecEncoding.h"

namespace quon {
namespace internal {
struct UTF32Rules;
}  // namespace internal

// UTF-32 in 32-bit units of the machine's order. Every value is accepted and
// written unchanged: nothing is malformed, and strict decoding is the same
// as skipping decoding.
class CUTF32CharEncoding final : public internal::TCodecEncoding<internal::UTF32Rules> {
 public:
  static constexpr std::uint32_t kId = 0x32334655;  // "UF32"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "UTF-32"; }
};

}  // namespace quon

#endif  // QUON_TEXT_CUTF32CHARENCODING_H
