#include "quon/text/CUTF16CharEncoding.h"

#include "quon/text/internal/TCodecEncodingBodies.h"

namespace quon {
namespace internal {

struct UTF16Rules : TVariableWidthWalk<UTF16Codec> {
  static constexpr bool kCanStepBack = true;

  static int maxCharSize() { return 4; }

  static int getPreviousOffset(const unsigned char* data, int, int offset) {
    offset = unitBoundary<2>(offset);
    for (int p = offset - 2; p >= 0; p -= 2) {
      unsigned int unit = loadUnit16(data, p);
      if (!isLowSurrogate(unit)) return p;
      if (p >= 2 && isHighSurrogate(loadUnit16(data, p - 2))) return p - 2;
    }
    return -1;
  }

  static int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data, int,
                                  int offset) {
    offset = unitBoundary<2>(offset);
    if (offset < 2) return -1;
    unsigned int unit = loadUnit16(data, offset - 2);
    if (!isLowSurrogate(unit)) {
      *codePoint = unit;
      return offset - 2;
    }
    if (offset < 4) return -1;
    unsigned int high = loadUnit16(data, offset - 4);
    if (!isHighSurrogate(high)) return -1;
    *codePoint = UTF16Codec::combine(high, unit);
    return offset - 4;
  }

  static int decodePrevious(unsigned int* codePoint, const unsigned char* data, int byteLength,
                            int offset) {
    offset = unitBoundary<2>(offset);
    for (int p = offset - 2; p >= 0; p -= 2) {
      unsigned int unit = loadUnit16(data, p);
      if (!isSurrogate(unit)) {
        *codePoint = unit;
        return p;
      }
      // The low half may lie at or after |offset|: a pair is taken whole.
      if (isHighSurrogate(unit) && p + 4 <= byteLength) {
        unsigned int low = loadUnit16(data, p + 2);
        if (isLowSurrogate(low)) {
          *codePoint = UTF16Codec::combine(unit, low);
          return p;
        }
      }
    }
    return -1;
  }
};

}  // namespace internal

template class internal::TCodecEncoding<internal::UTF16Rules>;

}  // namespace quon
