#ifndef TESTS_QUON_TEXT_URI_URITESTSUPPORT_H
#define TESTS_QUON_TEXT_URI_URITESTSUPPORT_H

#include <string>

#include "quon/text/uri/IURI.h"
#include "tests/support/Strings.h"

namespace testing_support {

using quon::IURI;
using quon::String;

using testing_support::wide;

// Every field of |uri| in one line, so that a table row states them all:
// "key=raw" for a present component, "key=raw>decoded" where the decoded
// form differs, nothing for an absent one; then the port when there is one
// and the flags "relative" and "opaque" when set.
inline std::wstring fieldsOf(const IURI& uri) {
  std::wstring out;
  auto field = [&](const wchar_t* key, const String& raw, const String& decoded) {
    if (raw->isNull() && decoded->isNull()) return;
    if (!out.empty()) out += L" | ";
    out += key;
    out += L"=";
    out += raw->isNull() ? L"(null)" : wide(raw);
    if (wide(raw) != wide(decoded) || raw->isNull() != decoded->isNull()) {
      out += L">" + (decoded->isNull() ? std::wstring(L"(null)") : wide(decoded));
    }
  };
  field(L"scheme", uri.getScheme(), uri.getScheme());
  field(L"ssp", uri.getRawSchemeSpecificPart(), uri.getSchemeSpecificPart());
  field(L"auth", uri.getRawAuthority(), uri.getAuthority());
  field(L"user", uri.getRawUserInfo(), uri.getUserInfo());
  field(L"host", uri.getHost(), uri.getHost());
  field(L"portText", uri.getPortText(), uri.getPortText());
  if (uri.getPort() != -1) out += L" | port=" + std::to_wstring(uri.getPort());
  field(L"path", uri.getRawPath(), uri.getPath());
  field(L"file", uri.getRawFileName(), uri.getFileName());
  field(L"name", uri.getRawName(), uri.getName());
  field(L"ext", uri.getRawExtension(), uri.getExtension());
  field(L"parent", uri.getRawParentPath(), uri.getParentPath());
  field(L"query", uri.getRawQuery(), uri.getQuery());
  field(L"frag", uri.getRawFragment(), uri.getFragment());
  if (uri.isRelative()) out += L" | relative";
  if (!uri.isHierarchical()) out += L" | opaque";
  return out;
}

}  // namespace testing_support

#endif  // TESTS_QUON_TEXT_URI_URITESTSUPPORT_H
