#ifndef QUON_WIN32_WIDESTRING_H
#define QUON_WIN32_WIDESTRING_H

#include <string>

#include "quon/text/String.h"

namespace quon {
namespace win32 {

// The units of a zero-terminated UTF-16 string (String::toWCharString), for
// Windows calls.
inline const wchar_t* wideData(const String& wide) {
  return static_cast<const wchar_t*>(wide->getData());
}

// |text| as UTF-16 units; empty for the null string.
inline std::wstring wideOf(const String& text) {
  if (text->isNull()) return std::wstring();
  String wide = String::toWCharString(text);
  return std::wstring(wideData(wide), static_cast<std::size_t>(wide->getByteSize() / 2));
}

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_WIDESTRING_H
