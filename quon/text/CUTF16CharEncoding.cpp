#include "quon/text/CUTF16CharEncoding.h"

#include "quon/text/Codecs.h"
#include "quon/text/EncodingLoops.h"

namespace quon {
namespace {

using internal::isHighSurrogate;
using internal::isLowSurrogate;
using internal::isSurrogate;
using internal::loadUnit16;
using internal::UTF16Codec;

// A byte left over behind the last whole unit is malformed: stepping back
// starts at the unit boundary, as forward decoding ends there.
inline int unitBoundary(int offset) { return offset & ~1; }

using Walk = internal::TVariableWidthWalk<UTF16Codec>;

}  // namespace

int CUTF16CharEncoding::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                               int offset) const {
  int size = UTF16Codec::encodedSize(codePoint);
  if (size == 0 || offset + size > bufferSize) return offset;
  return offset + UTF16Codec::put(codePoint, buffer + offset);
}

int CUTF16CharEncoding::getEncodedSize(unsigned int codePoint) const {
  return UTF16Codec::encodedSize(codePoint);
}

int CUTF16CharEncoding::getCharSizeAt(const unsigned char* data, int byteLength,
                                      int offset) const {
  return Walk::getCharSizeAt(data, byteLength, offset);
}

int CUTF16CharEncoding::countChars(const unsigned char* data, int byteLength,
                                   int startOffset) const {
  return Walk::countChars(data, byteLength, startOffset);
}

int CUTF16CharEncoding::getZeroTerminatedSize(const unsigned char* data) const {
  int p = 0;
  while (loadUnit16(data, p) != 0) p += 2;
  return p;
}

int CUTF16CharEncoding::getCharOffset(const unsigned char* data, int byteLength,
                                      int index) const {
  return Walk::getCharOffset(data, byteLength, index);
}

int CUTF16CharEncoding::findCharStart(const unsigned char* data, int byteLength,
                                      int offset) const {
  return Walk::findCharStart(data, byteLength, offset);
}

int CUTF16CharEncoding::decodeStrict(unsigned int* codePoint, const unsigned char* data,
                                     int byteLength, int offset) const {
  return Walk::decodeStrict(codePoint, data, byteLength, offset);
}

int CUTF16CharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                   int byteLength, int offset) const {
  return Walk::decodeNext(codePoint, data, byteLength, offset);
}

int CUTF16CharEncoding::getPreviousOffset(const unsigned char* data, int,
                                          int offset) const {
  offset = unitBoundary(offset);
  for (int p = offset - 2; p >= 0; p -= 2) {
    unsigned int unit = loadUnit16(data, p);
    if (!isLowSurrogate(unit)) return p;
    if (p >= 2 && isHighSurrogate(loadUnit16(data, p - 2))) return p - 2;
  }
  return -1;
}

int CUTF16CharEncoding::decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                             int, int offset) const {
  offset = unitBoundary(offset);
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

int CUTF16CharEncoding::decodePrevious(unsigned int* codePoint, const unsigned char* data,
                                       int byteLength, int offset) const {
  offset = unitBoundary(offset);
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

int CUTF16CharEncoding::decodeForward(unsigned int* codePoints, int maxCount, int* count,
                                      const unsigned char* data, int byteLength, int offset,
                                      int* startOffsets) const {
  return internal::decodeForwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                     offset, startOffsets);
}

int CUTF16CharEncoding::decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                                       const unsigned char* data, int byteLength, int offset,
                                       int* startOffsets) const {
  return internal::decodeBackwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                      offset, startOffsets);
}

}  // namespace quon
