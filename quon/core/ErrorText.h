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

// A placeholder of a text (such as "%FILE%": "%", a word, "%") and what it
// stands for.
struct Placeholder {
  const wchar_t* name;
  String value;
};

// |text| with every occurrence of each placeholder replaced by its value, in
// one pass from left to right over |text| as given: a value put in is never
// read again for placeholders. |text| itself when none occurs.
//   fillPlaceholders(L"'%FILE%' (%MSG%)", {{L"%FILE%", L"%MSG%.txt"}, {L"%MSG%", L"busy"}})
//       == "'%MSG%.txt' (busy)"
String fillPlaceholders(const String& text, std::initializer_list<Placeholder> placeholders);

// Whether |text| holds |placeholder|: for a value that is costly to make.
bool holdsPlaceholder(const String& text, const wchar_t* placeholder);

}  // namespace quon

#endif  // QUON_CORE_ERRORTEXT_H
