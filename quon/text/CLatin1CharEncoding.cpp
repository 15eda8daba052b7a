#include "quon/text/CLatin1CharEncoding.h"

#include <cstring>

#include "quon/text/EncodingLoops.h"

namespace quon {

int CLatin1CharEncoding::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                                int offset) const {
  if (offset + 1 > bufferSize) return offset;
  buffer[offset] = codePoint < 0x100 ? static_cast<unsigned char>(codePoint) : '?';
  return offset + 1;
}

int CLatin1CharEncoding::getEncodedSize(unsigned int) const { return 1; }

int CLatin1CharEncoding::getCharSizeAt(const unsigned char*, int byteLength,
                                       int offset) const {
  return offset + 1 <= byteLength ? 1 : -1;
}

int CLatin1CharEncoding::countChars(const unsigned char*, int byteLength,
                                    int startOffset) const {
  return byteLength - startOffset;
}

int CLatin1CharEncoding::getZeroTerminatedSize(const unsigned char* data) const {
  return static_cast<int>(std::strlen(reinterpret_cast<const char*>(data)));
}

int CLatin1CharEncoding::getCharOffset(const unsigned char*, int byteLength, int index) const {
  return index >= 0 && index <= byteLength ? index : -1;
}

int CLatin1CharEncoding::findCharStart(const unsigned char*, int byteLength, int offset) const {
  return offset < byteLength ? offset : -1;
}

int CLatin1CharEncoding::decodeStrict(unsigned int* codePoint, const unsigned char* data,
                                      int byteLength, int offset) const {
  return decodeNext(codePoint, data, byteLength, offset);
}

int CLatin1CharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                    int byteLength, int offset) const {
  if (offset < 0 || offset >= byteLength) return -1;
  *codePoint = data[offset];
  return offset + 1;
}

int CLatin1CharEncoding::getPreviousOffset(const unsigned char*, int, int offset) const {
  return offset >= 1 ? offset - 1 : -1;
}

int CLatin1CharEncoding::decodePreviousStrict(unsigned int* codePoint,
                                              const unsigned char* data, int byteLength,
                                              int offset) const {
  return decodePrevious(codePoint, data, byteLength, offset);
}

int CLatin1CharEncoding::decodePrevious(unsigned int* codePoint, const unsigned char* data, int,
                                        int offset) const {
  if (offset < 1) return -1;
  *codePoint = data[offset - 1];
  return offset - 1;
}

int CLatin1CharEncoding::decodeForward(unsigned int* codePoints, int maxCount, int* count,
                                       const unsigned char* data, int byteLength, int offset,
                                       int* startOffsets) const {
  return internal::decodeForwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                     offset, startOffsets);
}

int CLatin1CharEncoding::decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                                        const unsigned char* data, int byteLength, int offset,
                                        int* startOffsets) const {
  return internal::decodeBackwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                      offset, startOffsets);
}

}  // namespace quon
