#ifndef QUON_CORE_ERRORTEXT_H
#define QUON_CORE_ERRORTEXT_H

#include <initializer_list>

#include "quon/text/String.h"

namespace quon {

// Texts of the error classes, put together in UTF-16 so that no part is
// narrowed to Latin-1 ("?") on the way. They use no string operation that
// could itself raise an error, so an error can describe any failure.

// The parts one after the other.
String concatTexts(std::initializer_list<String> parts);

// |text| with every occurrence of |placeholder| replaced by |value|, left to
// right; |text| itself when there is none. |placeholder| must not be empty.
String replaceAll(const String& text, const wchar_t* placeholder, const String& value);

}  // namespace quon

#endif  // QUON_CORE_ERRORTEXT_H
