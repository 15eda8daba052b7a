#include "quon/text/CUTF8CharEncoding.h"

#include <cstring>

#include "quon/text/Codecs.h"
#include "quon/text/EncodingLoops.h"

namespace quon {
namespace {

using internal::isUTF8Continuation;
using internal::UTF8Codec;
using Walk = internal::TVariableWidthWalk<UTF8Codec>;

}  // namespace

int utf8Encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset) {
  int size = UTF8Codec::encodedSize(codePoint);
  if (size == 0 || offset + size > bufferSize) return offset;
  return offset + UTF8Codec::put(codePoint, buffer + offset);
}

int utf8SequenceLength(unsigned char leadByte) {
  if (leadByte < 0x80) return 1;
  if (leadByte < 0xC0) return -1;
  if (leadByte < 0xE0) return 2;
  if (leadByte < 0xF0) return 3;
  if (leadByte < 0xF8) return 4;
  return -1;
}

int CUTF8CharEncoding::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                              int offset) const {
  return utf8Encode(codePoint, buffer, bufferSize, offset);
}

int CUTF8CharEncoding::getEncodedSize(unsigned int codePoint) const {
  return UTF8Codec::encodedSize(codePoint);
}

int CUTF8CharEncoding::getCharSizeAt(const unsigned char* data, int byteLength,
                                     int offset) const {
  return Walk::getCharSizeAt(data, byteLength, offset);
}

int CUTF8CharEncoding::countChars(const unsigned char* data, int byteLength,
                                  int startOffset) const {
  return Walk::countChars(data, byteLength, startOffset);
}

int CUTF8CharEncoding::getZeroTerminatedSize(const unsigned char* data) const {
  return static_cast<int>(std::strlen(reinterpret_cast<const char*>(data)));
}

int CUTF8CharEncoding::getCharOffset(const unsigned char* data, int byteLength,
                                     int index) const {
  return Walk::getCharOffset(data, byteLength, index);
}

int CUTF8CharEncoding::findCharStart(const unsigned char* data, int byteLength,
                                     int offset) const {
  return Walk::findCharStart(data, byteLength, offset);
}

int CUTF8CharEncoding::decodeStrict(unsigned int* codePoint, const unsigned char* data,
                                    int byteLength, int offset) const {
  return Walk::decodeStrict(codePoint, data, byteLength, offset);
}

int CUTF8CharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                  int byteLength, int offset) const {
  // Most text is ASCII: take it before the general walk.
  if (offset >= 0 && offset < byteLength && data[offset] < 0x80) {
    *codePoint = data[offset];
    return offset + 1;
  }
  return Walk::decodeNext(codePoint, data, byteLength, offset);
}

int CUTF8CharEncoding::getPreviousOffset(const unsigned char* data, int, int offset) const {
  unsigned int ignored;
  for (int p = offset - 1; p >= 0; --p) {
    unsigned int byte = data[p];
    if (byte < 0x80) return p;
    if (isUTF8Continuation(byte)) continue;
    if (UTF8Codec::decodeAt(data, p, offset, &ignored) > 0) return p;
  }
  return -1;
}

int CUTF8CharEncoding::decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                            int, int offset) const {
  int p = offset - 1;
  while (p >= 0 && isUTF8Continuation(data[p])) --p;
  if (p < 0) return -1;
  // The sequence found must end exactly at |offset|, an ASCII byte as well:
  // stray continuation bytes between make the code point malformed.
  int size = UTF8Codec::decodeAt(data, p, offset, codePoint);
  return size > 0 && p + size == offset ? p : -1;
}

int CUTF8CharEncoding::decodePrevious(unsigned int* codePoint, const unsigned char* data, int,
                                      int offset) const {
  for (int p = offset - 1; p >= 0; --p) {
    unsigned int byte = data[p];
    if (byte < 0x80) {
      *codePoint = byte;
      return p;
    }
    if (isUTF8Continuation(byte)) continue;
    if (UTF8Codec::decodeAt(data, p, offset, codePoint) > 0) return p;
  }
  return -1;
}

int CUTF8CharEncoding::decodeForward(unsigned int* codePoints, int maxCount, int* count,
                                     const unsigned char* data, int byteLength, int offset,
                                     int* startOffsets) const {
  return internal::decodeForwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                     offset, startOffsets);
}

int CUTF8CharEncoding::decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                                      const unsigned char* data, int byteLength, int offset,
                                      int* startOffsets) const {
  return internal::decodeBackwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                      offset, startOffsets);
}

}  // namespace quon
