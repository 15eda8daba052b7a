#include "quon/text/CCPCharEncoding.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "quon/core/CMethodNotImplementedError.h"
#include "quon/text/EncodingLoops.h"

namespace quon {
namespace {

// The run time's form of |codePoint| in |scratch|: its byte count, or 0.
int toMultibyte(unsigned int codePoint, char (&scratch)[MB_LEN_MAX]) {
  if (codePoint > 0xFFFF) return 0;
  int size = std::wctomb(scratch, static_cast<wchar_t>(codePoint));
  return size > 0 ? size : 0;
}

struct CPCodec {
  static constexpr int kUnit = 1;

  static int decodeAt(const unsigned char* data, int p, int limit, unsigned int* codePoint) {
    if (p >= limit) return -1;
    wchar_t wide = 0;
    int size = std::mbtowc(&wide, reinterpret_cast<const char*>(data + p),
                           static_cast<std::size_t>(limit - p));
    if (size < 0) return -1;
    if (size == 0) {
      // The zero character: its size is that of the code page's zero.
      char scratch[MB_LEN_MAX];
      size = toMultibyte(0, scratch);
      if (size < 1) size = 1;
      if (limit - p < size) return -1;
    }
    *codePoint = static_cast<unsigned int>(static_cast<unsigned short>(wide));
    return size;
  }
};

using Walk = internal::TVariableWidthWalk<CPCodec>;

[[noreturn]] void cannotStepBack() { throw CMethodNotImplementedError(String(), nullptr, nullptr); }

}  // namespace

int codePointCPBytes(unsigned int codePoint) {
  char scratch[MB_LEN_MAX];
  return toMultibyte(codePoint, scratch);
}

int CCPCharEncoding::getMaxCharSize() const { return static_cast<int>(MB_CUR_MAX); }

int CCPCharEncoding::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                            int offset) const {
  // Converted aside first, so that a failing or unfitting conversion leaves
  // the buffer untouched.
  char scratch[MB_LEN_MAX];
  int size = toMultibyte(codePoint, scratch);
  if (size == 0 || size > bufferSize - offset) return offset;
  std::memcpy(buffer + offset, scratch, static_cast<std::size_t>(size));
  return offset + size;
}

int CCPCharEncoding::getEncodedSize(unsigned int codePoint) const {
  return codePointCPBytes(codePoint);
}

int CCPCharEncoding::getCharSizeAt(const unsigned char* data, int byteLength,
                                   int offset) const {
  return Walk::getCharSizeAt(data, byteLength, offset);
}

int CCPCharEncoding::countChars(const unsigned char* data, int byteLength,
                                int startOffset) const {
  return Walk::countChars(data, byteLength, startOffset);
}

int CCPCharEncoding::getZeroTerminatedSize(const unsigned char* data) const {
  return static_cast<int>(std::strlen(reinterpret_cast<const char*>(data)));
}

int CCPCharEncoding::getCharOffset(const unsigned char* data, int byteLength, int index) const {
  return Walk::getCharOffset(data, byteLength, index);
}

int CCPCharEncoding::findCharStart(const unsigned char* data, int byteLength,
                                   int offset) const {
  return Walk::findCharStart(data, byteLength, offset);
}

int CCPCharEncoding::decodeStrict(unsigned int* codePoint, const unsigned char* data,
                                  int byteLength, int offset) const {
  return Walk::decodeStrict(codePoint, data, byteLength, offset);
}

int CCPCharEncoding::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                int byteLength, int offset) const {
  return Walk::decodeNext(codePoint, data, byteLength, offset);
}

int CCPCharEncoding::getPreviousOffset(const unsigned char*, int, int) const {
  cannotStepBack();
}

int CCPCharEncoding::decodePreviousStrict(unsigned int*, const unsigned char*, int, int) const {
  cannotStepBack();
}

int CCPCharEncoding::decodePrevious(unsigned int*, const unsigned char*, int, int) const {
  cannotStepBack();
}

int CCPCharEncoding::decodeForward(unsigned int* codePoints, int maxCount, int* count,
                                   const unsigned char* data, int byteLength, int offset,
                                   int* startOffsets) const {
  return internal::decodeForwardLoop(*this, codePoints, maxCount, count, data, byteLength,
                                     offset, startOffsets);
}

int CCPCharEncoding::decodeBackward(unsigned int*, int, int*, const unsigned char*, int, int,
                                    int*) const {
  cannotStepBack();
}

}  // namespace quon
