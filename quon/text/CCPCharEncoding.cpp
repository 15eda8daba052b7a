#include "quon/text/CCPCharEncoding.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/text/internal/TCodecEncodingBodies.h"

namespace quon {
namespace {

// The run time's form of |codePoint| in |scratch|: its byte count, or 0.
int toMultibyte(unsigned int codePoint, char (&scratch)[MB_LEN_MAX]) {
  // ASCII is itself in every code page the run time supports (lead and
  // trail bytes of double-byte pages start at 0x40 only after a lead byte
  // from 0x81), and the run time's call costs far more than the test.
  if (codePoint < 0x80) {
    scratch[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint > 0xFFFF) return 0;
  int size = std::wctomb(scratch, static_cast<wchar_t>(codePoint));
  return size > 0 ? size : 0;
}

[[noreturn]] void cannotStepBack() { throw CMethodNotImplementedError(String(), nullptr, nullptr); }

}  // namespace

namespace internal {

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

struct CPRules : TVariableWidthWalk<CPCodec> {
  static constexpr bool kCanStepBack = false;

  static int maxCharSize() { return static_cast<int>(MB_CUR_MAX); }

  static int encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset) {
    // Converted aside first, so that a failing or unfitting conversion
    // leaves the buffer untouched.
    char scratch[MB_LEN_MAX];
    int size = toMultibyte(codePoint, scratch);
    if (size == 0 || size > bufferSize - offset) return offset;
    std::memcpy(buffer + offset, scratch, static_cast<std::size_t>(size));
    return offset + size;
  }

  static int getEncodedSize(unsigned int codePoint) { return codePointCPBytes(codePoint); }

  static int getPreviousOffset(const unsigned char*, int, int) { cannotStepBack(); }
  static int decodePreviousStrict(unsigned int*, const unsigned char*, int, int) {
    cannotStepBack();
  }
  static int decodePrevious(unsigned int*, const unsigned char*, int, int) { cannotStepBack(); }
};

}  // namespace internal

int codePointCPBytes(unsigned int codePoint) {
  char scratch[MB_LEN_MAX];
  return toMultibyte(codePoint, scratch);
}

template class internal::TCodecEncoding<internal::CPRules>;

}  // namespace quon
