#include "quon/text/CUTF8CharEncoding.h"

#include <cstring>

#include "quon/text/EncodingLoops.h"

namespace quon {
namespace {

inline bool isContinuation(unsigned int byte) { return (byte & 0xC0) == 0x80; }

struct UTF8Codec {
  static constexpr int kUnit = 1;

  // The well-formed sequence at |p| within |limit|: its size, or -1.
  static inline int decodeAt(const unsigned char* data, int p, int limit,
                             unsigned int* codePoint) {
    int available = limit - p;
    if (available < 1) return -1;
    unsigned int lead = data[p];
    if (lead < 0x80) {
      *codePoint = lead;
      return 1;
    }
    if (lead < 0xC0) return -1;
    if (lead < 0xE0) {
      if (available < 2 || !isContinuation(data[p + 1])) return -1;
      unsigned int value = ((lead & 0x1F) << 6) | (data[p + 1] & 0x3F);
      if (value < 0x80) return -1;
      *codePoint = value;
      return 2;
    }
    if (lead < 0xF0) {
      if (available < 3 || !isContinuation(data[p + 1]) || !isContinuation(data[p + 2]))
        return -1;
      unsigned int value =
          ((lead & 0x0F) << 12) | ((data[p + 1] & 0x3F) << 6) | (data[p + 2] & 0x3F);
      if (value < 0x800) return -1;
      *codePoint = value;
      return 3;
    }
    if (lead < 0xF8) {
      if (available < 4 || !isContinuation(data[p + 1]) || !isContinuation(data[p + 2]) ||
          !isContinuation(data[p + 3]))
        return -1;
      unsigned int value = ((lead & 0x07) << 18) | ((data[p + 1] & 0x3F) << 12) |
                           ((data[p + 2] & 0x3F) << 6) | (data[p + 3] & 0x3F);
      if (value < 0x10000 || value > 0x10FFFF) return -1;
      *codePoint = value;
      return 4;
    }
    return -1;
  }
};

using Walk = internal::TVariableWidthWalk<UTF8Codec>;

}  // namespace

int utf8Encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset) {
  if (codePoint < 0x80) {
    if (offset + 1 > bufferSize) return offset;
    buffer[offset] = static_cast<unsigned char>(codePoint);
    return offset + 1;
  }
  if (codePoint < 0x800) {
    if (offset + 2 > bufferSize) return offset;
    buffer[offset] = static_cast<unsigned char>(0xC0 | (codePoint >> 6));
    buffer[offset + 1] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    return offset + 2;
  }
  if (codePoint < 0x10000) {
    if (offset + 3 > bufferSize) return offset;
    buffer[offset] = static_cast<unsigned char>(0xE0 | (codePoint >> 12));
    buffer[offset + 1] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
    buffer[offset + 2] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    return offset + 3;
  }
  if (codePoint <= 0x10FFFF) {
    if (offset + 4 > bufferSize) return offset;
    buffer[offset] = static_cast<unsigned char>(0xF0 | (codePoint >> 18));
    buffer[offset + 1] = static_cast<unsigned char>(0x80 | ((codePoint >> 12) & 0x3F));
    buffer[offset + 2] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
    buffer[offset + 3] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    return offset + 4;
  }
  return offset;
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
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  if (codePoint < 0x10000) return 3;
  if (codePoint <= 0x10FFFF) return 4;
  return 0;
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
  int size = UTF8Codec::decodeAt(data, offset, byteLength, codePoint);
  return size < 0 ? -1 : offset + size;
}

int CUTF8CharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                  int byteLength, int offset) const {
  // Most text is ASCII: take it before the general walk.
  if (offset < byteLength && data[offset] < 0x80) {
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
    if (isContinuation(byte)) continue;
    if (UTF8Codec::decodeAt(data, p, offset, &ignored) > 0) return p;
  }
  return -1;
}

int CUTF8CharEncoding::decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                            int, int offset) const {
  int p = offset - 1;
  while (p >= 0 && isContinuation(data[p])) --p;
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
    if (isContinuation(byte)) continue;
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
