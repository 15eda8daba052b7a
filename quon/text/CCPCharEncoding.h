#ifndef QUON_TEXT_CCPCHARENCODING_H
#define QUON_TEXT_CCPCHARENCODING_H

#include "quon/core/CObject.h"
#include "quon/text/ICharEncoding.h"

namespace quon {

// Bytes that |codePoint| takes in the run time's current multibyte code
// page, 0 when it has no form there (every value above 0xFFFF included).
int codePointCPBytes(unsigned int codePoint);

// The multibyte code page of the C run time's current locale, one 16-bit
// wide character per code point. The library never changes that locale, so
// in practice this is the C locale: byte b is U+00b, and code points above
// 0xFF have no form. A multibyte code page cannot be walked backward: the
// backward operations throw CMethodNotImplementedError.
class CCPCharEncoding final : public CObject, public virtual ICharEncoding {
 public:
  static constexpr std::uint32_t kId = 0x47504443;  // "CDPG"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "CodePage"; }
  int getMaxCharSize() const override;
  int encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
             int offset) const override;
  int getEncodedSize(unsigned int codePoint) const override;
  int getCharSizeAt(const unsigned char* data, int byteLength, int offset) const override;
  int countChars(const unsigned char* data, int byteLength, int startOffset) const override;
  int getZeroTerminatedSize(const unsigned char* data) const override;
  int getCharOffset(const unsigned char* data, int byteLength, int index) const override;
  int findCharStart(const unsigned char* data, int byteLength, int offset) const override;
  int decodeStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                   int offset) const override;
  int decodeNext(unsigned int* codePoint, const unsigned char* data, int byteLength,
                 int offset) const override;
  bool canDecodeBackward() const override { return false; }
  int getPreviousOffset(const unsigned char* data, int byteLength, int offset) const override;
  int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                           int offset) const override;
  int decodePrevious(unsigned int* codePoint, const unsigned char* data, int byteLength,
                     int offset) const override;
  int decodeForward(unsigned int* codePoints, int maxCount, int* count,
                    const unsigned char* data, int byteLength, int offset,
                    int* startOffsets) const override;
  int decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                     const unsigned char* data, int byteLength, int offset,
                     int* startOffsets) const override;
};

}  // namespace quon

#endif  // QUON_TEXT_CCPCHARENCODING_H
