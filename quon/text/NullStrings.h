#ifndef QUON_TEXT_NULLSTRINGS_H
#define QUON_TEXT_NULLSTRINGS_H

#include "quon/core/P.h"
#include "quon/text/IString.h"

namespace quon {

// The shared null strings, one per encoding: empty strings whose isNull()
// is true. Each is made on first use and released at exit.
const P<IString>& getNullLatin1String();
const P<IString>& getNullWCharString();
// The value of a default String.
const P<IString>& getNullUTF8String();
const P<IString>& getNullUTF32String();
const P<IString>& getNullCPString();

// The shared empty UTF-8 string: empty, but not null.
const P<IString>& getEmptyUTF8String();

}  // namespace quon

#endif  // QUON_TEXT_NULLSTRINGS_H
