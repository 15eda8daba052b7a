#ifndef QUON_TEXT_CLATIN1STRING_H
#define QUON_TEXT_CLATIN1STRING_H

#include "quon/text/CString.h"

namespace quon {

// A Latin-1 string: each byte is the code point of its value.
class CLatin1String : public CString {
 public:
  // |length| bytes of |text|; -1 measures up to the zero byte and marks the
  // string zero-terminated. |mode| is CString::kCopy, kAdopt or kBorrow.
  CLatin1String(const char* text, int length, int mode);
  // A copy of the zero-terminated |text|.
  explicit CLatin1String(const char* text);
  // Takes over the |length| bytes at |text| (from ::operator new), which a
  // zero byte follows: zero-terminated, as a copy is. It raises nothing,
  // so a new of it that fails leaves |text| the caller's.
  CLatin1String(char* text, int length);
  // Over the text of its block (StringBlock).
  explicit CLatin1String(const BlockText& text);
};

}  // namespace quon

#endif  // QUON_TEXT_CLATIN1STRING_H
