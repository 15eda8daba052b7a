#ifndef QUON_TEXT_CSTRINGSLICE_H
#define QUON_TEXT_CSTRINGSLICE_H

#include "quon/core/P.h"
#include "quon/text/CString.h"

namespace quon {

// A substring: borrows a range of the buffer of the string it was cut from
// and keeps that string alive (which, when it is a slice itself, keeps its
// own parent in turn). Never owns its bytes and is never zero-terminated.
class CStringSlice : public CString {
 public:
  CStringSlice(const void* data, int byteSize, int length, ICharEncoding* encoding,
               const IString* parent);

 private:
  PC<IString> parent_;
};

}  // namespace quon

#endif  // QUON_TEXT_CSTRINGSLICE_H
