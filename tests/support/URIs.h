#ifndef TESTS_SUPPORT_URIS_H
#define TESTS_SUPPORT_URIS_H

// URIs for the tests of the library: parsed from a text, made from a
// Windows path, and shown as text, or field by field, in messages and
// comparisons.

#include <string>

#include "quon/core/P.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/path/Pathes.h"
#include "tests/support/Strings.h"

namespace testing_support {

// |text| parsed as a URI.
inline quon::P<quon::CURI> uriOf(const std::wstring& text) {
  return quon::P<quon::CURI>::adopt(new quon::CURI(testing_support::text(text)));
}

// The URI of the Windows path |path|, as the path converter makes it.
inline quon::P<quon::IURI> uriOfPath(const std::wstring& path) {
  return quon::getPathes()->pathToURI(testing_support::text(path));
}

// The text of |uri|; "(null)" for none.
inline std::wstring uriText(const quon::P<quon::IURI>& uri) {
  return uri ? wide(uri->toString()) : L"(null)";
}

// Every field of |uri| in one line, so that a table row states them all:
// "key=raw" for a present component, "key=raw>decoded" where the decoded
// form differs, nothing for an absent one; then the port when there is one
// and the flags "relative" and "opaque" when set.
inline std::wstring fieldsOf(const quon::IURI& uri) {
  std::wstring out;
  auto field = [&](const wchar_t* key, const quon::String& raw, const quon::String& decoded) {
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

#endif  // TESTS_SUPPORT_URIS_H
