#ifndef QUON_TEXT_TRANSCODE_H
#define QUON_TEXT_TRANSCODE_H

#include "quon/text/ICharEncoding.h"

namespace quon {

class IString;

// A new buffer of code units: |byteSize| bytes holding |length| code points,
// followed by an encoded 0. It comes from ::operator new; its receiver frees
// it with ::operator delete.
struct TranscodedText {
  unsigned char* data;
  int byteSize;
  int length;
};

// The code points of |source| encoded in |target|. Code points that |target|
// cannot hold (encoded size 0 or less) are dropped; Latin-1 holds every code
// point, writing "?" above 0xFF.
TranscodedText transcode(const IString& source, const ICharEncoding& target);

}  // namespace quon

#endif  // QUON_TEXT_TRANSCODE_H
