#ifndef QUON_TEXT_TRANSCODE_H
#define QUON_TEXT_TRANSCODE_H

#include <cstdint>

#include "quon/text/ICharEncoding.h"

namespace quon {

class IString;

// Moving text from one encoding to another. Code points that the target
// cannot hold (encoded size 0 or less) are dropped; Latin-1 holds every code
// point, writing "?" above 0xFF. Malformed source units are skipped, as the
// decoders skip them. Between UTF-8, UTF-16, UTF-32 and Latin-1 the work is
// done by inlined loops; the code page goes through its encoding object.

// 64-bit: text re-encoded may outgrow the 32-bit size of a string (Latin-1
// into UTF-8 doubles at most, UTF-16 into UTF-8 grows by half).
struct TranscodedSize {
  std::int64_t byteSize;
  std::int64_t length;  // code points
};

// What the |byteSize| bytes of |data| in |from| take in |to|.
TranscodedSize measureTranscoded(const ICharEncoding& from, const void* data, int byteSize,
                                 const ICharEncoding& to);

// Writes them into |out|, which has |room| bytes, the measured byte size at
// least; returns the bytes written.
int transcodeInto(const ICharEncoding& from, const void* data, int byteSize,
                  const ICharEncoding& to, unsigned char* out, int room);

// What the code points of |source| take in |target|.
TranscodedSize measureTranscoded(const IString& source, const ICharEncoding& target);

// Writes them into |out|, which has room for the |textSize| bytes measured.
void writeTranscoded(const IString& source, const ICharEncoding& target, unsigned char* out,
                     int textSize);

// A new buffer of code units: |byteSize| bytes holding |length| code points,
// followed by an encoded 0. It comes from ::operator new; its receiver frees
// it with ::operator delete.
struct TranscodedText {
  unsigned char* data;
  int byteSize;
  int length;
};

// The code points of |source| in |target|, sized exactly before it is filled;
// std::bad_alloc, before anything is allocated, when they do not fit a
// string.
TranscodedText transcode(const IString& source, const ICharEncoding& target);

}  // namespace quon

#endif  // QUON_TEXT_TRANSCODE_H
