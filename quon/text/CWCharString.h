#ifndef QUON_TEXT_CWCHARSTRING_H
#define QUON_TEXT_CWCHARSTRING_H

#include "quon/text/CString.h"

namespace quon {

// A UTF-16 string over wchar_t units: the form Windows takes.
class CWCharString : public CString {
 public:
  // |byteLength| bytes of |text| (-1: up to the zero unit, and then marked
  // zero-terminated) holding |length| code points (-1: counted).
  CWCharString(const wchar_t* text, int byteLength, int length, int mode);
  // A copy of the zero-terminated |text|.
  explicit CWCharString(const wchar_t* text);
  // |other| transcoded to UTF-16; lone surrogates are dropped.
  explicit CWCharString(const IString* other);
  // Over the text of its block (StringBlock).
  explicit CWCharString(const BlockText& text);
};

}  // namespace quon

#endif  // QUON_TEXT_CWCHARSTRING_H
