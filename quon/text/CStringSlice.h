#ifndef QUON_TEXT_CSTRINGSLICE_H
#define QUON_TEXT_CSTRINGSLICE_H

#include "quon/core/P.h"
#include "quon/text/CString.h"

namespace quon {

// A substring: borrows a range of a buffer and keeps the string that owns
// that buffer alive. A slice cut from a slice refers to the owner directly,
// with the offsets added: taking one character off the front in a loop
// keeps one owner alive, not a chain of every slice made on the way (whose
// release would recurse once per link). Never owns its bytes and is never
// zero-terminated.
class CStringSlice : public CString {
 public:
  // |owner| owns the buffer that |data| points into.
  CStringSlice(const void* data, int byteSize, int length, ICharEncoding* encoding,
               const IString* owner);

 protected:
  const IString* bufferOwner() const override;

 private:
  PC<IString> owner_;
};

}  // namespace quon

#endif  // QUON_TEXT_CSTRINGSLICE_H
