#ifndef QUON_TEXT_CUTF8CHARENCODING_H
#define QUON_TEXT_CUTF8CHARENCODING_H

#include "quon/core/CObject.h"
#include "quon/text/ICharEncoding.h"

namespace quon {

// Writes |codePoint| as UTF-8 at |offset| of |buffer| and returns the offset
// after it; returns |offset| unchanged, writing nothing, for a value above
// 0x10FFFF or when the sequence does not fit before |bufferSize|. Surrogate
// values are written like any other three-byte value.
int utf8Encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset);

// Length of the sequence that |leadByte| starts: 1, 2, 3 or 4, or -1 for a
// continuation byte (0x80-0xBF) and for 0xF8-0xFF.
int utf8SequenceLength(unsigned char leadByte);

// UTF-8. Overlong forms, values above 0x10FFFF and cut-off sequences are
// malformed; encoded surrogates (ED A0 80) are accepted.
class CUTF8CharEncoding final : public CObject, public virtual ICharEncoding {
 public:
  static constexpr std::uint32_t kId = 0x38465455;  // "UTF8"

  std::uint32_t getId() const override { return kId; }
  const char* getName() const override { return "UTF-8"; }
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

#endif  // QUON_TEXT_CUTF8CHARENCODING_H
