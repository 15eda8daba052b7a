#include "quon/text/internal/BuiltEncoding.h"

#include "quon/text/CodePointReader.h"

namespace quon {
namespace internal {

EncodedMeasure measureEncoded(const ICharEncoding& encoding, CodePointReader& text) {
  EncodedMeasure measure{0, 0, true};
  while (text.next()) {
    int size = encoding.getEncodedSize(text.current());
    if (size <= 0) {
      if (text.current() > 0x10FFFF) continue;
      measure.fits = false;
      break;
    }
    measure.byteSize += size;
    ++measure.length;
  }
  return measure;
}

}  // namespace internal
}  // namespace quon
