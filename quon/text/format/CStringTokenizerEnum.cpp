#include "quon/text/format/CStringTokenizerEnum.h"

#include "quon/text/CStringSlice.h"
#include "quon/text/Encodings.h"

namespace quon {

CStringTokenizerEnum::CStringTokenizerEnum(const String& text, wchar_t separator)
    : text_(text), separator_(separator), cursor_(0) {
  String wide = String::toWCharString(text);
  const wchar_t* units = static_cast<const wchar_t*>(wide->getData());
  int count = 0;
  if (units) {
    const int total = wide->getByteSize() / 2;
    while (count < total && units[count] != 0) ++count;
  }
  copy_ = String::copyWideChars(units ? units : L"", count);
}

bool CStringTokenizerEnum::hasMoreTokens() const { return 2 * cursor_ < copy_->getByteSize(); }

P<IString> CStringTokenizerEnum::nextToken() {
  if (!hasMoreTokens()) return nullptr;
  // Mend: units are counted, as the steps say, not code points; a token of
  // unpaired surrogates, which no code-point reader sees, is not empty.
  const wchar_t* units = static_cast<const wchar_t*>(copy_->getData());
  const int total = copy_->getByteSize() / 2;
  const int start = cursor_;
  int end = start;
  while (end < total && units[end] != separator_) ++end;
  cursor_ = end < total ? end + 1 : end;
  if (end == start) return nullptr;
  // A slice of the copy, whose length the encoding counts.
  return P<IString>::adopt(new CStringSlice(units + start, 2 * (end - start), -1,
                                            getUTF16Encoding().get(), copy_.get()));
}

P<IBase> CStringTokenizerEnum::getWrapped() const { return nullptr; }

}  // namespace quon
