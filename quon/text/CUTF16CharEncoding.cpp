#include "quon/text/CUTF16CharEncoding.h"

#include <cstdint>
#include <cstring>

#include "quon/text/EncodingLoops.h"

namespace quon {
namespace {

inline unsigned int unitAt(const unsigned char* data, int p) {
  std::uint16_t unit;
  std::memcpy(&unit, data + p, 2);
  return unit;
}

inline void putUnit(unsigned char* data, int p, unsigned int unit) {
  std::uint16_t value = static_cast<std::uint16_t>(unit);
  std::memcpy(data + p, &value, 2);
}

inline bool isHigh(unsigned int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLow(unsigned int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline bool isSurrogate(unsigned int unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// A byte left over behind the last whole unit is malformed: stepping back
// starts at the unit boundary, as forward decoding ends there.
inline int unitBoundary(int offset) { return offset & ~1; }

inline unsigned int combine(unsigned int high, unsigned int low) {
  return 0x10000 + (((high & 0x3FF) << 10) | (low & 0x3FF));
}

struct UTF16Codec {
  static constexpr int kUnit = 2;

  static inline int decodeAt(const unsigned char* data, int p, int limit,
                             unsigned int* codePoint) {
    if (limit - p < 2) return -1;
    unsigned int unit = unitAt(data, p);
    if (!isSurrogate(unit)) {
      *codePoint = unit;
      return 2;
    }
    if (isLow(unit) || limit - p < 4) return -1;
    unsigned int low = unitAt(data, p + 2);
    if (!isLow(low)) return -1;
    *codePoint = combine(unit, low);
    return 4;
  }
};

using Walk = internal::TVariableWidthWalk<UTF16Codec>;

}  // namespace

int CUTF16CharEncoding::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                               int offset) const {
  if (codePoint < 0x10000) {
    if (isSurrogate(codePoint) || offset + 2 > bufferSize) return offset;
    putUnit(buffer, offset, codePoint);
    return offset + 2;
  }
  if (codePoint > 0x10FFFF || offset + 4 > bufferSize) return offset;
  putUnit(buffer, offset, ((codePoint - 0x10000) >> 10) | 0xD800);
  putUnit(buffer, offset + 2, (codePoint & 0x3FF) | 0xDC00);
  return offset + 4;
}

int CUTF16CharEncoding::getEncodedSize(unsigned int codePoint) const {
  if (codePoint < 0x10000) return isSurrogate(codePoint) ? 0 : 2;
  return codePoint <= 0x10FFFF ? 4 : 0;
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
  while (unitAt(data, p) != 0) p += 2;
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
  int size = UTF16Codec::decodeAt(data, offset, byteLength, codePoint);
  return size < 0 ? -1 : offset + size;
}

int CUTF16CharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                   int byteLength, int offset) const {
  return Walk::decodeNext(codePoint, data, byteLength, offset);
}

int CUTF16CharEncoding::getPreviousOffset(const unsigned char* data, int,
                                          int offset) const {
  offset = unitBoundary(offset);
  for (int p = offset - 2; p >= 0; p -= 2) {
    unsigned int unit = unitAt(data, p);
    if (!isLow(unit)) return p;
    if (p >= 2 && isHigh(unitAt(data, p - 2))) return p - 2;
  }
  return -1;
}

int CUTF16CharEncoding::decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                             int, int offset) const {
  offset = unitBoundary(offset);
  if (offset < 2) return -1;
  unsigned int unit = unitAt(data, offset - 2);
  if (!isLow(unit)) {
    *codePoint = unit;
    return offset - 2;
  }
  if (offset < 4) return -1;
  unsigned int high = unitAt(data, offset - 4);
  if (!isHigh(high)) return -1;
  *codePoint = combine(high, unit);
  return offset - 4;
}

int CUTF16CharEncoding::decodePrevious(unsigned int* codePoint, const unsigned char* data,
                                       int byteLength, int offset) const {
  offset = unitBoundary(offset);
  for (int p = offset - 2; p >= 0; p -= 2) {
    unsigned int unit = unitAt(data, p);
    if (!isSurrogate(unit)) {
      *codePoint = unit;
      return p;
    }
    // The low half may lie at or after |offset|: a pair is taken whole.
    if (isHigh(unit) && p + 4 <= byteLength) {
      unsigned int low = unitAt(data, p + 2);
      if (isLow(low)) {
        *codePoint = combine(unit, low);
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
