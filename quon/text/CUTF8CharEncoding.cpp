#include "quon/text/CUTF8CharEncoding.h"

#include "quon/text/internal/TCodecEncodingBodies.h"
#include "quon/text/internal/WideLoops.h"

namespace quon {
namespace internal {

struct UTF8Rules : TVariableWidthWalk<UTF8Codec> {
  static constexpr bool kCanStepBack = true;

  static int maxCharSize() { return 4; }

  // Most text is ASCII: take it before the general walk.
  static int decodeNext(unsigned int* codePoint, const unsigned char* data, int byteLength,
                        int offset) {
    // An offset out of range reads nothing here and is left to the general walk.
    if (offset >= 0 && offset < byteLength && data[offset] < 0x80) {
      *codePoint = data[offset];
      return offset + 1;
    }
    return TVariableWidthWalk<UTF8Codec>::decodeNext(codePoint, data, byteLength, offset);
  }

  // Strings made over UTF-8 bytes count them: runs of well-formed sequences
  // of up to three bytes go to the wide loop, the rest code point by code
  // point.
  static int countChars(const unsigned char* data, int byteLength, int startOffset) {
    int count = 0;
    int p = startOffset;
    while (p < byteLength) {
      int run = 0;
      p = internal::findUtf8BmpRun(data, p, byteLength, &run);
      count += run;
      if (p >= byteLength || (p = nextCharEnd(data, byteLength, p)) < 0) break;
      ++count;
    }
    return count;
  }

  static int getPreviousOffset(const unsigned char* data, int, int offset) {
    unsigned int ignored;
    for (int p = offset - 1; p >= 0; --p) {
      unsigned int byte = data[p];
      if (byte < 0x80) return p;
      if (isUTF8Continuation(byte)) continue;
      // The offset serves as the end of the data, so a sequence reaching past it is passed over.
      // In 41 E2 82 AC with offset 3, E2 lacks its last byte and the result is 0, the 41.
      if (UTF8Codec::decodeAt(data, p, offset, &ignored) > 0) return p;
    }
    return -1;
  }

  static int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data, int,
                                  int offset) {
    int p = offset - 1;
    while (p >= 0 && isUTF8Continuation(data[p])) --p;
    if (p < 0) return -1;
    // The sequence found must end exactly at |offset|, an ASCII byte as well:
    // stray continuation bytes between make the code point malformed.
    int size = UTF8Codec::decodeAt(data, p, offset, codePoint);
    // For 41 80 and offset 2, p is 0 and size 1, which ends at 1: the result is -1, where
    // decodePrevious returns 0.
    return size > 0 && p + size == offset ? p : -1;
  }

  static int decodePrevious(unsigned int* codePoint, const unsigned char* data, int, int offset) {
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
};

}  // namespace internal

int utf8Encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset) {
  return internal::UTF8Rules::encode(codePoint, buffer, bufferSize, offset);
}

// Judges by range alone: 0xC0 gives 2 and 0xF5 gives 4, though neither starts a well-formed
// sequence.
int utf8SequenceLength(unsigned char leadByte) {
  if (leadByte < 0x80) return 1;
  if (leadByte < 0xC0) return -1;
  if (leadByte < 0xE0) return 2;
  if (leadByte < 0xF0) return 3;
  if (leadByte < 0xF8) return 4;
  return -1;
}

template class internal::TCodecEncoding<internal::UTF8Rules>;

}  // namespace quon
