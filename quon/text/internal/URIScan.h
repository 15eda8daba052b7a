#ifndef QUON_TEXT_INTERNAL_URISCAN_H
#define QUON_TEXT_INTERNAL_URISCAN_H

#include <cwchar>

#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"
#include "quon/text/StringPosition.h"

namespace quon {
namespace internal {

// The searches of the URI code. Parsed URIs are UTF-16, mostly without
// surrogates: there unit i is code point i and the units are scanned
// directly, which costs a fraction of the general search with its matcher.
// Any other string goes through the IString searches.

// The units of |text| when it is UTF-16 without surrogate pairs, else null.
inline const wchar_t* plainUnits(const IString& text) {
  if (!text.hasEncodingId(CUTF16CharEncoding::kId)) return nullptr;
  if (text.getByteSize() != 2 * text.getLength()) return nullptr;
  return static_cast<const wchar_t*>(text.getData());
}

inline StringPosition plainPosition(int index) { return {index, 2 * index}; }

// The first code point of |set| (ASCII) at or after |from|; END when none.
inline StringPosition findFirstOf(const IString& text, const wchar_t* set, StringPosition from) {
  if (const wchar_t* units = plainUnits(text)) {
    const int n = text.getLength();
    for (int i = from.index; i < n; ++i) {
      if (units[i] < 128 && std::wcschr(set, units[i]) && units[i] != 0) return plainPosition(i);
    }
    return StringPosition::END;
  }
  IString::WSet members(set);
  return text.findAnyOf(members, from, nullptr);
}

inline StringPosition findChar(const IString& text, wchar_t c, StringPosition from) {
  if (const wchar_t* units = plainUnits(text)) {
    const int n = text.getLength();
    for (int i = from.index; i < n; ++i) {
      if (units[i] == c) return plainPosition(i);
    }
    return StringPosition::END;
  }
  return text.find(static_cast<unsigned int>(c), from);
}

// The last code point of |set| (ASCII) at or before index |last| (-1: the
// end); END when none.
inline StringPosition findLastOf(const IString& text, const wchar_t* set, int last) {
  if (const wchar_t* units = plainUnits(text)) {
    for (int i = last < 0 ? text.getLength() - 1 : last; i >= 0; --i) {
      if (units[i] < 128 && std::wcschr(set, units[i]) && units[i] != 0) return plainPosition(i);
    }
    return StringPosition::END;
  }
  IString::WSet members(set);
  return text.findLastAnyOf(members, last, nullptr);
}

// Whether |text| (not null) ends with the ASCII code point |c|.
inline bool endsWithChar(const IString& text, wchar_t c) {
  if (const wchar_t* units = plainUnits(text)) {
    const int n = text.getLength();
    return n > 0 && units[n - 1] == c;
  }
  const wchar_t suffix[] = {c, 0};
  return text.endsWith(suffix);
}

// A present path (or other component) that ends with "/".
inline bool endsWithSlash(const String& text) {
  return !text->isNull() && endsWithChar(*text, L'/');
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_URISCAN_H
