#ifndef QUON_TEXT_CUTF8STRING_H
#define QUON_TEXT_CUTF8STRING_H

#include "quon/text/CString.h"

namespace quon {

// A UTF-8 string.
class CUTF8String : public CString {
 public:
  // |byteLength| bytes of |text| (-1: up to the zero byte, and then marked
  // zero-terminated) holding |length| code points (-1: counted).
  CUTF8String(const unsigned char* text, int byteLength, int length, int mode);
  // A copy of the zero-terminated |text|.
  explicit CUTF8String(const unsigned char* text);
};

}  // namespace quon

#endif  // QUON_TEXT_CUTF8STRING_H
