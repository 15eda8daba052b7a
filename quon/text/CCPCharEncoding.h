#ifndef QUON_TEXT_CCPCHARENCODING_H
#define QUON_TEXT_CCPCHARENCODING_H

#include <cstdint>

#include "quon/text/internal/TCodecEncoding.h"

namespace quon {
namespace internal {
struct CPRules;
}  // namespace internal

// Bytes that |codePoint| takes in the run time's current multibyte code
// page, 0 when it has no form there (every value above 0xFFFF included).
int codePointCPBytes(unsigned int codePoint);

// Writes the code-page form of |count| UTF-16 units and a zero behind it to
// |out|, which has room for (count + 1) x the maximum character size, as
// String::toCPString gives it (surrogates and code points without a form
// are dropped); answers the bytes before the zero. The forms of 0x80-0xFF
// come from a table made from the run time for each code page it has when
// asked.
int utf16ToCodePage(const wchar_t* units, int count, unsigned char* out);

// The multibyte code page of the C run time's current locale, one 16-bit
// wide character per code point. The library never changes that locale, so
// in practice this is the C locale: byte b is U+00b, and code points above
// 0xFF have no form. A multibyte code page cannot be walked backward: the
// backward operations throw CMethodNotImplementedError.
class CCPCharEncoding final : public internal::TCodecEncoding<internal::CPRules> {
 public:
  static constexpr std::uint32_t kId = 0x47504443;  // "CDPG"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "CodePage"; }
};

}  // namespace quon

#endif  // QUON_TEXT_CCPCHARENCODING_H
