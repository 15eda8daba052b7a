#ifndef QUON_TEXT_CLATIN1CHARENCODING_H
#define QUON_TEXT_CLATIN1CHARENCODING_H

#include "quon/core/CObject.h"
#include "quon/text/ICharEncoding.h"

namespace quon {

// ISO 8859-1: one byte per code point, the byte's value. Code points above
// 0xFF are written as "?", so every code point has a size and transcoding
// into Latin-1 never drops one.
class CLatin1CharEncoding final : public CObject, public virtual ICharEncoding {
 public:
  static constexpr std::uint32_t kId = 0x3154414C;  // "LAT1"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "Latin-1"; }
  int getMaxCharSize() const override { return 1; }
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

#endif  // QUON_TEXT_CLATIN1CHARENCODING_H
