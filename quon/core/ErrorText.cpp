/*
 * Builds error texts by gathering the UTF-16 units of the parts in a std::wstring, then copying
 * the finished buffer into a String once.
 */
#include "quon/core/ErrorText.h"

#include <cwchar>
#include <string>

#include "quon/core/Check.h"

namespace quon {
namespace {

void appendWide(std::wstring& out, const String& part) {
  String wide = String::toWCharString(part);
  // The byte size is halved to count two-byte units: 10 bytes append 5.
  out.append(static_cast<const wchar_t*>(wide->getData()),
             static_cast<std::size_t>(wide->getByteSize() / 2));
}

}  // namespace

String concatTexts(std::initializer_list<String> parts) {
  std::wstring text;
  for (const String& part : parts) appendWide(text, part);
  return String::copyWideChars(text.data(), static_cast<int>(text.size()));
}

String replaceAll(const String& text, const wchar_t* placeholder, const String& value) {
  std::wstring source;
  appendWide(source, text);
  std::size_t found = source.find(placeholder);
  if (found == std::wstring::npos) return text;
  std::wstring replacement;
  appendWide(replacement, value);
  std::size_t placeholderSize = std::wcslen(placeholder);
  // An empty placeholder would match at the same index for ever, as from would not advance.
  QUON_DCHECK(placeholderSize > 0);
  std::wstring result;
  std::size_t from = 0;
  for (; found != std::wstring::npos; found = source.find(placeholder, from)) {
    result.append(source, from, found - from);
    result += replacement;
    // The search goes on in the source, so an inserted value is not searched again: replacing "%1"
    // by "a%1" in "x%1y" gives "xa%1y".
    from = found + placeholderSize;
  }
  result.append(source, from, std::wstring::npos);
  return String::copyWideChars(result.data(), static_cast<int>(result.size()));
}

}  // namespace quon
