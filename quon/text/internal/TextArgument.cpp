/*
 * Wraps one of three text forms so that the string operations need a single version. Each
 * constructor sets exactly one of the three pointers, and the other methods choose their path by
 * which one is set. The length is known at once for two forms and counted on demand for the third.
 */
#include "quon/text/internal/TextArgument.h"

#include <cstring>

#include "quon/core/Check.h"
#include "quon/text/CLatin1String.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CWCharString.h"
#include "quon/text/IString.h"

namespace quon {
namespace internal {

// Text arguments of the string operations are never null (IString.h).

TextArgument::TextArgument(const wchar_t* text)
    : wide_(text), latin1_(nullptr), string_(nullptr), length_(-1) {
  QUON_DCHECK(text);
}

TextArgument::TextArgument(const char* text)
    : wide_(nullptr), latin1_(text), string_(nullptr), length_(0) {
  QUON_DCHECK(text);
  // One byte is one code point in Latin-1, so the byte count is the length.
  length_ = static_cast<int>(std::strlen(text));
}

TextArgument::TextArgument(const IString* text)
    : wide_(nullptr), latin1_(nullptr), string_(text), length_(0) {
  QUON_DCHECK(text);
  length_ = text->getLength();
}

CodePointReader TextArgument::reader() const {
  if (string_) return CodePointReader(*string_);
  if (latin1_) return CodePointReader(latin1_, length_);
  return CodePointReader(wide_);
}

int TextArgument::length() const {
  // -1 marks a UTF-16 text not counted yet; the result is kept, so the text is read once.
  if (length_ < 0) length_ = reader().remainingLength();
  return length_;
}

bool TextArgument::isEmpty() const {
  if (length_ >= 0) return length_ == 0;
  // A UTF-16 text of lone surrogates holds no code point either.
  return wide_[0] == 0 || length() == 0;
}

bool TextArgument::getUTF16(const wchar_t** units, int* count) const {
  if (wide_) {
    *units = wide_;
    *count = -1;
    return true;
  }
  if (string_ && string_->hasEncodingId(CUTF16CharEncoding::kId)) {
    *units = static_cast<const wchar_t*>(string_->getData());
    *count = string_->getByteSize() / 2;
    return true;
  }
  // A Latin-1 text or a string of another encoding leaves both outputs unset.
  return false;
}

CodePointReader TextArgument::readerFromUnit(int unit) const {
  if (wide_) return CodePointReader(wide_ + unit);
  // Index and byte offset can both come from |unit| only because no pair stands before it: unit 3
  // is {3, 6}.
  return CodePointReader(*string_, StringPosition{unit, 2 * unit});
}

P<IString> TextArgument::toString() const {
  if (string_) return P<IString>(const_cast<IString*>(string_));
  if (latin1_) return P<IString>::adopt(new CLatin1String(latin1_, length_, CString::kBorrow));
  // length_ may still be -1 here, passed on as "not counted".
  return P<IString>::adopt(new CWCharString(wide_, -1, length_, CString::kBorrow));
}

}  // namespace internal
}  // namespace quon
