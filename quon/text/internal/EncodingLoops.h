#ifndef QUON_TEXT_INTERNAL_ENCODINGLOOPS_H
#define QUON_TEXT_INTERNAL_ENCODINGLOOPS_H

// The rules of the encodings over their unit codecs (Codecs.h), as static
// functions of two walks: one for encodings whose code points take a fixed
// number of bytes, one for those that vary. The encoding classes forward to
// them through TCodecEncoding, and the loops here call them directly, so
// that the per-code-point calls are inlined: strings decode 16 code points
// per virtual call, and a virtual call per code point would dominate.
//
// Codec provides kUnit, decodeAt, encodedSize and put (see Codecs.h).

#include "quon/text/internal/Codecs.h"

namespace quon {
namespace internal {

// What both walks share.
template <class Codec>
struct TCodecWalk {
  static int encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset) {
    int size = Codec::encodedSize(codePoint);
    if (size <= 0 || size > bufferSize - offset) return offset;
    return offset + Codec::put(codePoint, buffer + offset);
  }

  static int getEncodedSize(unsigned int codePoint) { return Codec::encodedSize(codePoint); }

  static int getZeroTerminatedSize(const unsigned char* data) {
    return zeroTerminatedSize<Codec::kUnit>(data);
  }

  // Nothing for an offset before the buffer.
  static int decodeStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                          int offset) {
    if (offset < 0) return -1;
    int size = Codec::decodeAt(data, offset, byteLength, codePoint);
    return size < 0 ? -1 : offset + size;
  }
};

// Every code point one unit of kUnit bytes, every unit well-formed (Latin-1,
// UTF-32): offsets are computed, not walked, and stepping back is direct.
template <class Codec>
struct TFixedWidthWalk : TCodecWalk<Codec> {
  static constexpr int kUnit = Codec::kUnit;
  static constexpr bool kCanStepBack = true;

  static int maxCharSize() { return kUnit; }

  static int getCharSizeAt(const unsigned char*, int byteLength, int offset) {
    return offset >= 0 && offset + kUnit <= byteLength ? kUnit : -1;
  }

  static int countChars(const unsigned char*, int byteLength, int startOffset) {
    return (byteLength - startOffset) / kUnit;
  }

  // Compared before multiplying: kUnit * index overflows for large indexes.
  static int getCharOffset(const unsigned char*, int byteLength, int index) {
    return index >= 0 && index <= byteLength / kUnit ? kUnit * index : -1;
  }

  static int findCharStart(const unsigned char*, int byteLength, int offset) {
    return offset + kUnit <= byteLength ? offset : -1;
  }

  static int decodeNext(unsigned int* codePoint, const unsigned char* data, int byteLength,
                        int offset) {
    return TCodecWalk<Codec>::decodeStrict(codePoint, data, byteLength, offset);
  }

  static int getPreviousOffset(const unsigned char*, int, int offset) {
    offset = unitBoundary<kUnit>(offset);
    return offset >= kUnit ? offset - kUnit : -1;
  }

  static int decodePrevious(unsigned int* codePoint, const unsigned char* data, int, int offset) {
    offset = unitBoundary<kUnit>(offset);
    if (offset < kUnit) return -1;
    Codec::decodeAt(data, offset - kUnit, offset, codePoint);
    return offset - kUnit;
  }

  static int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                  int byteLength, int offset) {
    return decodePrevious(codePoint, data, byteLength, offset);
  }
};

// A variable-width encoding in which malformed bytes are skipped one code
// unit at a time (UTF-8, UTF-16, the code page). Stepping back is each
// encoding's own and not part of the walk.
template <class Codec>
struct TVariableWidthWalk : TCodecWalk<Codec> {
  static int findCharStart(const unsigned char* data, int byteLength, int offset) {
    unsigned int ignored;
    for (int p = offset; p < byteLength; p += Codec::kUnit) {
      if (Codec::decodeAt(data, p, byteLength, &ignored) > 0) return p;
    }
    return -1;
  }

  // Nothing for an offset before the buffer.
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

  // The offset behind the code point at |p|, or behind the next one when
  // malformed units stand at |p|; -1 when none is left.
  static int nextCharEnd(const unsigned char* data, int byteLength, int p) {
    int size = getCharSizeAt(data, byteLength, p);
    if (size < 0) {
      p = findCharStart(data, byteLength, p);
      if (p < 0) return -1;
      size = getCharSizeAt(data, byteLength, p);
    }
    return p + size;
  }

  static int getCharOffset(const unsigned char* data, int byteLength, int index) {
    if (index < 0) return -1;
    int p = 0;
    for (int i = 0; i < index && p >= 0; ++i) p = nextCharEnd(data, byteLength, p);
    return p;
  }

  static int countChars(const unsigned char* data, int byteLength, int startOffset) {
    int count = 0;
    for (int p = startOffset; p < byteLength && (p = nextCharEnd(data, byteLength, p)) >= 0;)
      ++count;
    return count;
  }
};

// The forward chunk decoder of every encoding. A start offset is stored
// before decoding, so malformed bytes that decodeNext skips belong to the
// code point that follows them.
template <class Rules>
int decodeForwardLoop(unsigned int* codePoints, int maxCount, int* count, const unsigned char* data,
                      int byteLength, int offset, int* startOffsets) {
  int n = 0;
  while (n < maxCount) {
    if (startOffsets) startOffsets[n] = offset;
    int next = Rules::decodeNext(&codePoints[n], data, byteLength, offset);
    if (next == -1) break;
    ++n;
    offset = next;
  }
  *count = n;
  return offset;
}

// The backward chunk decoder of the encodings that can step back.
template <class Rules>
int decodeBackwardLoop(unsigned int* codePoints, int maxCount, int* count,
                       const unsigned char* data, int byteLength, int offset, int* startOffsets) {
  int n = 0;
  while (n < maxCount) {
    int start = Rules::decodePrevious(&codePoints[n], data, byteLength, offset);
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

#endif  // QUON_TEXT_INTERNAL_ENCODINGLOOPS_H
