#ifndef QUON_TEXT_CUTF16CHARENCODING_H
#define QUON_TEXT_CUTF16CHARENCODING_H

#include "quon/core/CObject.h"
#include "quon/text/ICharEncoding.h"

namespace quon {

// UTF-16 in 16-bit little-endian units (the units of wchar_t text). A
// surrogate pair is one code point; a lone surrogate is malformed and cannot
// be encoded.
class CUTF16CharEncoding final : public CObject, public virtual ICharEncoding {
 public:
  static constexpr std::uint32_t kId = 0x36314655;  // "UF16"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "UTF-16"; }
  int getMaxCharSize() const override { return 4; }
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
  bool canDecodeBackward() const override { return true; }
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

#endif  // QUON_TEXT_CUTF16CHARENCODING_H
