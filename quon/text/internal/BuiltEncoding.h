#ifndef QUON_TEXT_INTERNAL_BUILTENCODING_H
#define QUON_TEXT_INTERNAL_BUILTENCODING_H

#include <cstdint>

#include "quon/text/ICharEncoding.h"

namespace quon {

class CodePointReader;

namespace internal {

// What inserted text costs in the encoding of the string it goes into.
struct EncodedMeasure {
  // Bytes and code points of the text in that encoding (up to the first code
  // point that does not fit, when one does not), dropped ones not counted;
  // 64-bit, since a text re-encoded may outgrow the 32-bit size of a string.
  std::int64_t byteSize;
  std::int64_t length;
  // False when a code point has no form in the encoding but one in UTF-8.
  bool fits;
};

// The rule that decides the encoding of a built string: an operation that
// inserts code points builds its result in the receiver's encoding when
// every inserted code point has a form there; otherwise it converts the
// receiver with CString::toUTF8 and builds the whole result in UTF-8. UTF-32
// and Latin-1 ("?" above 0xFF) hold every code point; UTF-16 lacks the
// surrogate values; the code page lacks what the run time cannot convert.
//
// Measures the code points that |text| yields from where it stands, in
// |encoding|; stops at the first one that has no form there but has one in
// UTF-8. A code point that UTF-8 cannot hold either (above 0x10FFFF) is
// dropped instead, as transcoding drops it: converting would not make it fit.
EncodedMeasure measureEncoded(const ICharEncoding& encoding, CodePointReader& text);

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_BUILTENCODING_H
