#ifndef QUON_TEXT_CUTF8CHARENCODING_H
#define QUON_TEXT_CUTF8CHARENCODING_H

#include <cstdint>

#include "quon/text/internal/TCodecEncoding.h"

namespace quon {
namespace internal {
struct UTF8Rules;
}  // namespace internal

// Writes |codePoint| as UTF-8 at |offset| of |buffer| and returns the offset
// after it; returns |offset| unchanged, writing nothing, for a value above
// 0x10FFFF or when the sequence does not fit before |bufferSize|. Surrogate
// values are written like any other three-byte value.
int utf8Encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset);

// Length of the sequence that |leadByte| starts: 1, 2, 3 or 4, or -1 for a
// continuation byte (0x80-0xBF) and for 0xF8-0xFF.
int utf8SequenceLength(unsigned char leadByte);

// UTF-8. Overlong forms, values above 0x10FFFF and cut-off sequences are
// malformed; encoded surrogates (ED A0 80) are accepted.
class CUTF8CharEncoding final : public internal::TCodecEncoding<internal::UTF8Rules> {
 public:
  static constexpr std::uint32_t kId = 0x38465455;  // "UTF8"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "UTF-8"; }
};

}  // namespace quon

#endif  // QUON_TEXT_CUTF8CHARENCODING_H
