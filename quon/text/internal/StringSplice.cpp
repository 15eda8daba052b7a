#include "quon/text/internal/StringSplice.h"

#include "quon/text/internal/BuiltEncoding.h"

namespace quon {
namespace internal {

Insertion::Insertion(const TextArgument& text)
    : text_(text), codePoint_(0), isText_(true), encoding_(nullptr), byteSize_(0), length_(0) {}

Insertion::Insertion(unsigned int codePoint)
    : text_(""),
      codePoint_(codePoint),
      isText_(false),
      encoding_(nullptr),
      byteSize_(0),
      length_(0) {}

CodePointReader Insertion::reader() {
  if (isText_) return text_.reader();
  // The reader keeps pointing at codePoint_, not at the set.
  TCharSet<unsigned int> single(&codePoint_, 1);
  return CodePointReader(single);
}

bool Insertion::measure(const ICharEncoding& encoding) {
  CodePointReader text = reader();
  EncodedMeasure measure = measureEncoded(encoding, text);
  if (!measure.fits) return false;
  encoding_ = &encoding;
  byteSize_ = measure.byteSize;
  length_ = measure.length;
  if (byteSize_ <= kEncoded) {
    text.seek(StringPosition::START);
    int offset = 0;
    while (text.next()) offset = encoding.encode(text.current(), encoded_, kEncoded, offset);
  }
  return true;
}

int Insertion::writeLong(unsigned char* buffer, int bufferSize, int offset) {
  // Code points dropped when measuring have no form here: encode skips them.
  CodePointReader text = reader();
  while (text.next()) offset = encoding_->encode(text.current(), buffer, bufferSize, offset);
  return offset;
}

}  // namespace internal
}  // namespace quon
