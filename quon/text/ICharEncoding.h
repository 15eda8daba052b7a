#ifndef QUON_TEXT_ICHARENCODING_H
#define QUON_TEXT_ICHARENCODING_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A character encoding: encodes, decodes, measures and steps through a
// buffer of code units addressed by byte offsets. Failures are reported with
// -1, never thrown (the code page's backward operations excepted). Encodings
// have no state; one shared instance per encoding serves the process.
class ICharEncoding : public virtual IBase {
 public:
  // Identifier whose four little-endian bytes spell a short tag ("UTF8").
  virtual std::uint32_t getId() const = 0;
  // Narrow, zero-terminated constant name ("UTF-8").
  virtual const char* getName() const = 0;
  // Most bytes one code point can take.
  virtual int getMaxCharSize() const = 0;

  // Writes |codePoint| at |offset| and returns the offset after it; returns
  // |offset| unchanged, writing nothing, when the code point is not
  // encodable or does not fit before |bufferSize|.
  virtual int encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                     int offset) const = 0;
  // Bytes |codePoint| takes; 0 or less when it is not encodable.
  virtual int getEncodedSize(unsigned int codePoint) const = 0;
  // Size of the well-formed code point at |offset|, -1 when malformed or cut off.
  virtual int getCharSizeAt(const unsigned char* data, int byteLength, int offset) const = 0;
  // Code points from |startOffset| to |byteLength|, malformed bytes not counted.
  virtual int countChars(const unsigned char* data, int byteLength, int startOffset) const = 0;
  // Bytes before the first zero code unit.
  virtual int getZeroTerminatedSize(const unsigned char* data) const = 0;
  // Byte offset of code point number |index| (malformed bytes skipped); the
  // offset after the last one for index == count; -1 beyond.
  virtual int getCharOffset(const unsigned char* data, int byteLength, int index) const = 0;
  // First offset at or after |offset| where a well-formed code point starts.
  virtual int findCharStart(const unsigned char* data, int byteLength, int offset) const = 0;
  // Decodes the code point at |offset|; returns the offset after it, or -1
  // when the bytes there are malformed, cut off, or offset >= byteLength.
  virtual int decodeStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                           int offset) const = 0;
  // Like decodeStrict, but skips malformed bytes forward; -1 when none remains.
  virtual int decodeNext(unsigned int* codePoint, const unsigned char* data, int byteLength,
                         int offset) const = 0;
  // Whether the four backward operations below work.
  virtual bool canDecodeBackward() const = 0;
  // Start of the code point before |offset|, -1 when there is none.
  virtual int getPreviousOffset(const unsigned char* data, int byteLength, int offset) const = 0;
  // Decodes the code point that ends at |offset| and returns its start; -1
  // when malformed or at the start.
  virtual int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                   int byteLength, int offset) const = 0;
  // Decodes the nearest well-formed code point before |offset|, skipping
  // malformed bytes backward; returns its start, -1 when none.
  virtual int decodePrevious(unsigned int* codePoint, const unsigned char* data, int byteLength,
                             int offset) const = 0;
  // Decodes up to |maxCount| code points forward from |offset| into
  // |codePoints|, their start offsets into |startOffsets| when not null;
  // returns the offset reached.
  virtual int decodeForward(unsigned int* codePoints, int maxCount, int* count,
                            const unsigned char* data, int byteLength, int offset,
                            int* startOffsets) const = 0;
  // The same backward from |offset|.
  virtual int decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                             const unsigned char* data, int byteLength, int offset,
                             int* startOffsets) const = 0;
};

}  // namespace quon

#endif  // QUON_TEXT_ICHARENCODING_H
