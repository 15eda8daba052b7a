#ifndef QUON_TEXT_CCPSTRING_H
#define QUON_TEXT_CCPSTRING_H

#include "quon/text/CString.h"

namespace quon {

// A string in the C run time's current multibyte code page, the form of
// narrow run-time and system text.
class CCPString : public CString {
 public:
  // |other| transcoded to the code page; code points the code page cannot
  // hold are dropped.
  explicit CCPString(const IString* other);
  // A copy of the zero-terminated code-page bytes |text|.
  explicit CCPString(const unsigned char* text);
  // Over the text of its block (StringBlock).
  explicit CCPString(const BlockText& text);
};

}  // namespace quon

#endif  // QUON_TEXT_CCPSTRING_H
