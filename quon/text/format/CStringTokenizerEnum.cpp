/*
 * Walks one cursor through a private copy of the text: the constructor fixes the copy,
 * hasMoreTokens tests the cursor and nextToken moves it.
 */
#include "quon/text/format/CStringTokenizerEnum.h"

namespace quon {

CStringTokenizerEnum::CStringTokenizerEnum(const String& text, wchar_t separator)
    : text_(text), separator_(separator), cursor_(StringPosition::START) {
  String wide = String::toWCharString(text);
  const wchar_t* units = static_cast<const wchar_t*>(wide->getData());
  int count = 0;
  if (units) {
    const int total = wide->getByteSize() / 2;
    while (count < total && units[count] != 0) ++count;
  }
  copy_ = String::copyWideChars(units ? units : L"", count);
}

bool CStringTokenizerEnum::hasMoreTokens() const {
  // The offset test covers an empty copy, whose cursor is at START and not END.
  return !cursor_.isEnd() && cursor_.offset < copy_->getByteSize();
}

P<IString> CStringTokenizerEnum::nextToken() {
  if (!hasMoreTokens()) return nullptr;
  P<IString> token = copy_->nextToken(cursor_, static_cast<unsigned int>(separator_));
  // Null also means the end, so callers must ask hasMoreTokens to tell the two apart.
  if (token->isEmpty()) return nullptr;
  return token;
}

P<IBase> CStringTokenizerEnum::getWrapped() const { return nullptr; }

}  // namespace quon
