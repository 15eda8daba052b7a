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

std::wstring wideOf(const String& text) {
  std::wstring out;
  appendWide(out, text);
  return out;
}

}  // namespace

String concatTexts(std::initializer_list<String> parts) {
  std::wstring text;
  for (const String& part : parts) appendWide(text, part);
  return String::copyWideChars(text.data(), static_cast<int>(text.size()));
}

String fillPlaceholders(const String& text, std::initializer_list<Placeholder> placeholders) {
  if (text->isNull()) return text;
  const std::wstring source = wideOf(text);
  std::wstring result;
  bool replaced = false;
  std::size_t from = 0;
  for (std::size_t at = source.find(L'%'); at != std::wstring::npos; at = source.find(L'%', at)) {
    const Placeholder* found = nullptr;
    for (const Placeholder& placeholder : placeholders) {
      QUON_DCHECK(placeholder.name[0] == L'%');
      if (source.compare(at, std::wcslen(placeholder.name), placeholder.name) == 0) {
        found = &placeholder;
        break;
      }
    }
    if (!found) {
      ++at;
      continue;
    }
    result.append(source, from, at - from);
    appendWide(result, found->value);
    at += std::wcslen(found->name);
    from = at;
    replaced = true;
  }
  if (!replaced) return text;
  result.append(source, from, std::wstring::npos);
  return String::copyWideChars(result.data(), static_cast<int>(result.size()));
}

bool holdsPlaceholder(const String& text, const wchar_t* placeholder) {
  return !text->isNull() && wideOf(text).find(placeholder) != std::wstring::npos;
}

}  // namespace quon
