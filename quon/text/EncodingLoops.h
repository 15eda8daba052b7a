#ifndef QUON_TEXT_ENCODINGLOOPS_H
#define QUON_TEXT_ENCODINGLOOPS_H

// Loops shared by the encoding classes. They are templates over the class
// (or its unit codec) so that the per-code-point calls inside them are
// direct and inlined: strings decode through these loops 16 code points at
// a time, and a virtual call per code point would dominate.

namespace quon {
namespace internal {

// Walks a variable-width encoding in which malformed bytes are skipped one
// code unit at a time. Codec provides:
//   static constexpr int kUnit;  // bytes per code unit
//   static int decodeAt(const unsigned char* data, int p, int limit,
//                       unsigned int* codePoint);  // size, or -1 when malformed
template <class Codec>
struct TVariableWidthWalk {
  static int findCharStart(const unsigned char* data, int byteLength, int offset) {
    unsigned int ignored;
    for (int p = offset; p < byteLength; p += Codec::kUnit) {
      if (Codec::decodeAt(data, p, byteLength, &ignored) > 0) return p;
    }
    return -1;
  }

  // Nothing for an offset before the buffer.
  static int decodeStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                          int offset) {
    if (offset < 0) return -1;
    int size = Codec::decodeAt(data, offset, byteLength, codePoint);
    return size < 0 ? -1 : offset + size;
  }

  static int decodeNext(unsigned int* codePoint, const unsigned char* data, int byteLength,
                        int offset) {
    if (offset < 0) return -1;
    for (int p = offset; p < byteLength; p += Codec::kUnit) {
      int size = Codec::decodeAt(data, p, byteLength, codePoint);
      if (size > 0) return p + size;
    }
    return -1;
  }

  static int getCharSizeAt(const unsigned char* data, int byteLength, int offset) {
    unsigned int ignored;
    return Codec::decodeAt(data, offset, byteLength, &ignored);
  }

  static int getCharOffset(const unsigned char* data, int byteLength, int index) {
    if (index < 0) return -1;
    int p = 0;
    for (int i = 0; i < index; ++i) {
      int size = getCharSizeAt(data, byteLength, p);
      if (size < 0) {
        p = findCharStart(data, byteLength, p);
        if (p < 0) return -1;
        size = getCharSizeAt(data, byteLength, p);
      }
      p += size;
    }
    return p;
  }

  static int countChars(const unsigned char* data, int byteLength, int startOffset) {
    int count = 0;
    int p = startOffset;
    while (p < byteLength) {
      int size = getCharSizeAt(data, byteLength, p);
      if (size < 0) {
        p = findCharStart(data, byteLength, p);
        if (p < 0) break;
        size = getCharSizeAt(data, byteLength, p);
      }
      ++count;
      p += size;
    }
    return count;
  }
};

// The forward chunk decoder of every encoding. A start offset is stored
// before decoding, so malformed bytes that decodeNext skips belong to the
// code point that follows them.
template <class Encoding>
int decodeForwardLoop(const Encoding& encoding, unsigned int* codePoints, int maxCount,
                      int* count, const unsigned char* data, int byteLength, int offset,
                      int* startOffsets) {
  int n = 0;
  while (n < maxCount) {
    if (startOffsets) startOffsets[n] = offset;
    int next = encoding.Encoding::decodeNext(&codePoints[n], data, byteLength, offset);
    if (next == -1) break;
    ++n;
    offset = next;
  }
  *count = n;
  return offset;
}

// The backward chunk decoder of the encodings that can step back.
template <class Encoding>
int decodeBackwardLoop(const Encoding& encoding, unsigned int* codePoints, int maxCount,
                       int* count, const unsigned char* data, int byteLength, int offset,
                       int* startOffsets) {
  int n = 0;
  while (n < maxCount) {
    int start = encoding.Encoding::decodePrevious(&codePoints[n], data, byteLength, offset);
    if (start == -1) break;
    if (startOffsets) startOffsets[n] = start;
    ++n;
    offset = start;
  }
  *count = n;
  return offset;
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_ENCODINGLOOPS_H
