#ifndef QUON_TEXT_CUTF32STRING_H
#define QUON_TEXT_CUTF32STRING_H

#include "quon/text/CString.h"

namespace quon {

// A UTF-32 string: one 32-bit unit per code point, any value.
class CUTF32String : public CString {
 public:
  // |length| code points of |text|; -1 measures up to the zero unit and
  // marks the string zero-terminated.
  CUTF32String(const unsigned int* text, int length, int mode);
  // A copy of the zero-terminated |text|.
  explicit CUTF32String(const unsigned int* text);
  // Over the text of its block (StringBlock).
  explicit CUTF32String(const BlockText& text);
};

}  // namespace quon

#endif  // QUON_TEXT_CUTF32STRING_H
