#include "quon/text/CUTF32CharEncoding.h"

#include "quon/text/Codecs.h"
#include "quon/text/EncodingLoops.h"

namespace quon {
namespace {

using internal::loadUnit32;

// Bytes left over behind the last whole unit are malformed: stepping back
// starts at the unit boundary, as forward decoding ends there.
inline int unitBoundary(int offset) { return offset & ~3; }

}  // namespace

int CUTF32CharEncoding::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                               int offset) const {
  if (offset + 4 > bufferSize) return offset;
  internal::storeUnit32(buffer + offset, codePoint);
  return offset + 4;
}

int CUTF32CharEncoding::getEncodedSize(unsigned int) const { return 4; }

int CUTF32CharEncoding::getCharSizeAt(const unsigned char*, int byteLength, int offset) const {
  return offset + 4 <= byteLength ? 4 : -1;
}

int CUTF32CharEncoding::countChars(const unsigned char*, int byteLength,
                                   int startOffset) const {
  return (byteLength - startOffset) / 4;
}

int CUTF32CharEncoding::getZeroTerminatedSize(const unsigned char* data) const {
  int p = 0;
  while (loadUnit32(data, p) != 0) p += 4;
  return p;
}

int CUTF32CharEncoding::getCharOffset(const unsigned char*, int byteLength, int index) const {
  // Compared before multiplying: 4 * index overflows for large indexes.
  return index >= 0 && index <= byteLength / 4 ? 4 * index : -1;
}

int CUTF32CharEncoding::findCharStart(const unsigned char*, int byteLength, int offset) const {
  return offset + 4 <= byteLength ? offset : -1;
}

int CUTF32CharEncoding::decodeStrict(unsigned int* codePoint, const unsigned char* data,
                                     int byteLength, int offset) const {
  return decodeNext(codePoint, data, byteLength, offset);
}

int CUTF32CharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                   int byteLength, int offset) const {
  if (offset < 0 || offset + 4 > byteLength) return -1;
  *codePoint = loadUnit32(data, offset);
  return offset + 4;
}

int CUTF32CharEncoding::getPreviousOffset(const unsigned char*, int, int offset) const {
  offset = unitBoundary(offset);
  return offset >= 4 ? offset - 4 : -1;
}

int CUTF32CharEncoding::decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                             int byteLength, int offset) const {
  return decodePrevious(codePoint, data, byteLength, offset);
}

int CUTF32CharEncoding::decodePrevious(unsigned int* codePoint, const unsigned char* data, int,
                                       int offset) const {
  offset = unitBoundary(offset);
  if (offset < 4) return -1;
  *codePoint = loadUnit32(data, offset - 4);
  return offset - 4;
}

int CUTF32CharEncoding::decodeForward(unsigned int* codePoints, int maxCount, int* count,
                                      const unsigned char* data, int byteLength, int offset,
                                      int* startOffsets) const {
  return internal::decodeForwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                     offset, startOffsets);
}

int CUTF32CharEncoding::decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                                       const unsigned char* data, int byteLength, int offset,
                                       int* startOffsets) const {
  return internal::decodeBackwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                      offset, startOffsets);
}

}  // namespace quon
