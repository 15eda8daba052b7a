#include "quon/core/SystemUriPath.h"

#include <string>

#include "quon/text/IURI.h"

namespace quon {
namespace {

std::wstring wideOf(const String& text) {
  String wide = String::toWCharString(text);
  return std::wstring(static_cast<const wchar_t*>(wide->getData()),
                      static_cast<std::size_t>(wide->getByteSize() / 2));
}

}  // namespace

String systemUriToWin32Path(const IURI* uri, UriPathFallback fallback) {
  if (uri->isEmpty()) return String::empty();
  if (uri->hasScheme() && !uri->isScheme(String("file"))) {
    return fallback == UriPathFallback::kUriText ? uri->toString() : String::empty();
  }
  std::wstring path = wideOf(uri->getPath());
  if (!path.empty() && path[0] == L'/') path.erase(0, 1);
  String host = uri->getHost();
  if (host->getLength() > 0) path = L"\\\\" + wideOf(host) + L"\\" + path;
  for (wchar_t& unit : path) {
    if (unit == L'/') unit = L'\\';
  }
  return String::copyWideChars(path.data(), static_cast<int>(path.size()));
}

}  // namespace quon
