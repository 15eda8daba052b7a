/*
 * Puts a compile-time set of static functions, Rules, behind the virtual functions of
 * ICharEncoding. A call arrives through the interface, is passed on with its arguments unchanged,
 * and the answer of Rules comes back as it is; no state is kept between calls. Two groups differ:
 * canDecodeBackward reads a constant, and the two batch decoders run the loop templates of
 * EncodingLoops.h with Rules as their parameter. An explicit instantiation compiles every body, so
 * Rules must offer each name used here even if no caller needs it.
 */
#ifndef QUON_TEXT_INTERNAL_TCODECENCODINGBODIES_H
#define QUON_TEXT_INTERNAL_TCODECENCODINGBODIES_H

// The bodies of TCodecEncoding: included only by the file of an encoding,
// which instantiates them for its rules.

#include "quon/text/internal/EncodingLoops.h"
#include "quon/text/internal/TCodecEncoding.h"

namespace quon {
namespace internal {

template <class Rules>
int TCodecEncoding<Rules>::getMaxCharSize() const {
  // The name differs on the side of Rules: maxCharSize(), without "get".
  return Rules::maxCharSize();
}

template <class Rules>
int TCodecEncoding<Rules>::encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
                                  int offset) const {
  // Nothing is checked on the way: buffer size and offset reach Rules as the caller gave them, so
  // its answer for a buffer that is too small is also the answer of the interface.
  return Rules::encode(codePoint, buffer, bufferSize, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::getEncodedSize(unsigned int codePoint) const {
  return Rules::getEncodedSize(codePoint);
}

template <class Rules>
int TCodecEncoding<Rules>::getCharSizeAt(const unsigned char* data, int byteLength,
                                         int offset) const {
  return Rules::getCharSizeAt(data, byteLength, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::countChars(const unsigned char* data, int byteLength,
                                      int startOffset) const {
  return Rules::countChars(data, byteLength, startOffset);
}

template <class Rules>
int TCodecEncoding<Rules>::getZeroTerminatedSize(const unsigned char* data) const {
  return Rules::getZeroTerminatedSize(data);
}

template <class Rules>
int TCodecEncoding<Rules>::getCharOffset(const unsigned char* data, int byteLength,
                                         int index) const {
  return Rules::getCharOffset(data, byteLength, index);
}

template <class Rules>
int TCodecEncoding<Rules>::findCharStart(const unsigned char* data, int byteLength,
                                         int offset) const {
  return Rules::findCharStart(data, byteLength, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::decodeStrict(unsigned int* codePoint, const unsigned char* data,
                                        int byteLength, int offset) const {
  return Rules::decodeStrict(codePoint, data, byteLength, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::decodeNext(unsigned int* codePoint, const unsigned char* data,
                                      int byteLength, int offset) const {
  return Rules::decodeNext(codePoint, data, byteLength, offset);
}

template <class Rules>
bool TCodecEncoding<Rules>::canDecodeBackward() const {
  // A constant of Rules, so the answer belongs to the encoding and not to a text; a caller can
  // choose its direction of reading before it has any data.
  return Rules::kCanStepBack;
}

template <class Rules>
int TCodecEncoding<Rules>::getPreviousOffset(const unsigned char* data, int byteLength,
                                             int offset) const {
  return Rules::getPreviousOffset(data, byteLength, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::decodePreviousStrict(unsigned int* codePoint, const unsigned char* data,
                                                int byteLength, int offset) const {
  return Rules::decodePreviousStrict(codePoint, data, byteLength, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::decodePrevious(unsigned int* codePoint, const unsigned char* data,
                                          int byteLength, int offset) const {
  return Rules::decodePrevious(codePoint, data, byteLength, offset);
}

template <class Rules>
int TCodecEncoding<Rules>::decodeForward(unsigned int* codePoints, int maxCount, int* count,
                                         const unsigned char* data, int byteLength, int offset,
                                         int* startOffsets) const {
  // The loop is given Rules and not this object, so it can bind its steps at compile time: a
  // caller pays one virtual call for a batch instead of one for each code point.
  return internal::decodeForwardLoop<Rules>(codePoints, maxCount, count, data, byteLength, offset,
                                            startOffsets);
}

// kCanStepBack is not tested here, so a caller has to ask canDecodeBackward() before it starts a
// backward batch.
template <class Rules>
int TCodecEncoding<Rules>::decodeBackward(unsigned int* codePoints, int maxCount, int* count,
                                          const unsigned char* data, int byteLength, int offset,
                                          int* startOffsets) const {
  // A code page cannot step back: its decodePrevious raises.
  return internal::decodeBackwardLoop<Rules>(codePoints, maxCount, count, data, byteLength, offset,
                                             startOffsets);
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TCODECENCODINGBODIES_H
