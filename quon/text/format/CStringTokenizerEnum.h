#ifndef QUON_TEXT_FORMAT_CSTRINGTOKENIZERENUM_H
#define QUON_TEXT_FORMAT_CSTRINGTOKENIZERENUM_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/WEnum.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"

namespace quon {

// Splits a text at one separator unit. The text is copied once, up to its
// first U+0000, into a counted UTF-16 string; tokens are slices of that
// copy, so a kept token stays valid after the tokenizer is gone and no
// token is copied. Tokens are counted in units, so one of unpaired
// surrogates is a token too.
//
//   CStringTokenizerEnum tokens(L"a=1&&b=2", L'&');
//   while (tokens.hasMoreTokens()) use(tokens.nextToken());  // a=1, null, b=2
class CStringTokenizerEnum : public CObject, public virtual WEnum<IString> {
 public:
  CStringTokenizerEnum(const String& text, wchar_t separator);

  // The cursor is not at the end of the copy.
  bool hasMoreTokens() const;
  // The text up to the next separator, after which the cursor moves past
  // it; null for an empty token (the cursor on a separator) and at the end.
  P<IString> nextToken();

  // No element of its own: always null.
  virtual P<IBase> getWrapped() const;

 private:
  String text_;
  wchar_t separator_;
  String copy_;
  // The unit of the copy where the next token starts.
  int cursor_;
};

}  // namespace quon

#endif  // QUON_TEXT_FORMAT_CSTRINGTOKENIZERENUM_H
