#include "quon/win32/path/CPathes.h"

#include <windows.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "quon/core/Check.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CURIFormatError.h"
#include "quon/text/CString.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/TryUriToWin32Path.h"
#include "quon/win32/internal/WideText.h"

namespace quon {
namespace win32 {

namespace {

// From this length on a path needs a long-path form (not MAX_PATH's 260:
// room is left for what callers append).
constexpr std::size_t kLongPath = 240;

// The environment calls' buffer, in UTF-16 units.
constexpr DWORD kEnvironmentBuffer = 32000;

// Whether |scheme| is "file" in any case; as IURI::isScheme, without a
// string made for the comparison.
bool isFileScheme(const String& scheme) {
  static const char kFile[] = "file";
  if (scheme->getLength() != 4) return false;
  // A parsed URI's scheme is UTF-16: read in place, where charAt walks to
  // each index.
  const wchar_t* units = scheme->hasEncodingId(CUTF16CharEncoding::kId)
                             ? static_cast<const wchar_t*>(scheme->getData())
                             : nullptr;
  for (int i = 0; i < 4; ++i) {
    unsigned int c = units ? units[i] : scheme->charAt(i);
    if ((c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != static_cast<unsigned char>(kFile[i])) {
      return false;
    }
  }
  return true;
}

// Whether a URI path made of a Windows path starts with "/".
enum class Lead { kNone, kSlash };

// The units [from, to) with "/" for each "\\", behind |lead|: in one buffer,
// which the string adopts.
String uriPathOf(const wchar_t* from, const wchar_t* to, Lead lead) {
  const std::size_t length = static_cast<std::size_t>(to - from) + (lead == Lead::kSlash ? 1 : 0);
  wchar_t* buffer = static_cast<wchar_t*>(::operator new((length + 1) * sizeof(wchar_t)));
  wchar_t* out = buffer;
  if (lead == Lead::kSlash) *out++ = L'/';
  out = std::replace_copy(from, to, out, L'\\', L'/');
  *out = 0;
  return CString::make(buffer, static_cast<int>(2 * length), -1, true, getUTF16Encoding().get(),
                       CString::kAdopt);
}

}  // namespace

String CPathes::uriToPath(const IURI* uri, UriPathFallback fallback) {
  QUON_DCHECK(uri);
  if (uri->isEmpty()) return String::empty();
  if (uri->hasScheme() && !isFileScheme(uri->getScheme())) {
    return fallback == UriPathFallback::kUriText ? uri->toString() : String::empty();
  }
  const internal::WideText pathText(uri->getPath(), internal::WideTextEnd::kCounted);
  const internal::WideText hostText(uri->getHost(), internal::WideTextEnd::kCounted);
  const wchar_t* path = pathText.get();
  std::size_t pathLength = static_cast<std::size_t>(pathText.length());
  const std::size_t hostLength = static_cast<std::size_t>(hostText.length());
  // Mend: "%00" decodes to a NUL, where every Windows call would end the
  // path: the plain steps would name another item.
  if (std::find(path, path + pathLength, L'\0') != path + pathLength) throw CURIFormatError(uri);
  if (pathLength > 0 && path[0] == L'/') {
    ++path;
    --pathLength;
  }
  // Built behind room for the longest prefix ("\\?\UNC\" in place of
  // "\\"), on the stack unless the path is long, then copied once into the
  // result's own block.
  constexpr std::size_t kRoom = 6;
  constexpr std::size_t kLocalUnits = kRoom + MAX_PATH + 1;
  const std::size_t length = (hostLength > 0 ? hostLength + 3 : 0) + pathLength;
  wchar_t local[kLocalUnits];
  std::unique_ptr<wchar_t[]> heap;
  if (kRoom + length + 1 > kLocalUnits) heap.reset(new wchar_t[kRoom + length + 1]);
  wchar_t* const buffer = heap ? heap.get() : local;
  wchar_t* body = buffer + kRoom;
  wchar_t* out = body;
  if (hostLength > 0) {
    *out++ = L'\\';
    *out++ = L'\\';
    out = std::copy(hostText.get(), hostText.get() + hostLength, out);
    *out++ = L'\\';
  }
  out = std::replace_copy(path, path + pathLength, out, L'/', L'\\');
  const wchar_t* prefix = nullptr;
  if (length >= kLongPath && isWinNT()) {
    if (body[0] == L'\\' && body[1] == L'\\') {
      prefix = L"\\\\?\\UNC";  // takes the place of the first "\"
      ++body;
    } else if (length > 1 && body[1] == L':') {
      prefix = L"\\\\?\\";
    }
  }
  if (prefix) {
    const std::size_t prefixLength = wcslen(prefix);
    body -= prefixLength;
    std::copy(prefix, prefix + prefixLength, body);
  } else if (length >= kLongPath) {
    throw CError(String(L"Error: Windows path is longer than MAX_PATH and the limit cannot be "
                        L"circumvented (path='") +
                     String::copyWideChars(body, static_cast<int>(length)) + "').",
                 String());
  }
  return String::copyWideChars(body, static_cast<int>(out - body));
}

P<IURI> CPathes::pathToURI(const String& text) {
  // Made on first use and never destroyed: every file URI shares it.
  static const String& kFile = *new String("file");
  const internal::WideText wide(withoutLongPathPrefix(text), internal::WideTextEnd::kCounted);
  const wchar_t* path = wide.get();
  const wchar_t* end = path + wide.length();
  const auto isSlash = [](wchar_t unit) { return unit == L'\\' || unit == L'/'; };
  const String none;
  String scheme;
  String host;
  const wchar_t* from = path;
  Lead lead = Lead::kNone;
  if (end - path >= 2 && isSlash(path[0]) && isSlash(path[1])) {
    const wchar_t* slash = std::find_if(path + 2, end, isSlash);
    if (slash == end) {
      return CURI::create(kFile, none, uriPathOf(path + 2, end, Lead::kNone), none, none, none,
                          none);
    }
    scheme = kFile;
    host = uriPathOf(path + 2, slash, Lead::kNone);
    from = slash;
  } else if (end - path > 1 && path[1] == L':') {
    scheme = kFile;
    host = String::empty();
    lead = Lead::kSlash;
  }
  // Escaped while it is written: the path is made once.
  const String raw =
      CURI::joinRawPath({{L"/", lead == Lead::kSlash ? 1 : 0, CURI::PieceForm::kRaw},
                         {from, static_cast<int>(end - from), CURI::PieceForm::kWindowsPath}});
  if (!raw->isNull()) return CURI::createFromRawPath(scheme, raw, host, none, none);
  return CURI::create(scheme, uriPathOf(from, end, lead), host, none, none, none, none);
}

bool CPathes::exists(const IURI* uri) {
  // Mend: a path Windows cannot take names nothing; the conversion's error
  // would leave a test that never raises.
  const String path = internal::tryUriToWin32Path(*this, uri);
  if (path->isNull() || path->isEmpty()) return false;
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | (isWinNT() ? FILE_SHARE_DELETE : 0);
  const internal::ScopedHandle file(CreateFileW(internal::WideText(path).get(), 0, share, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.isValid();
}

bool CPathes::checkFileName(const String& name, String& forbidden) {
  static const wchar_t kForbidden[] = L"\"*/:<>?\\|";
  bool clean = true;
  CodePointReader reader(*name);
  while (reader.next()) {
    const unsigned int c = reader.current();
    if (c == 0 || c > 0xFFFF || !wcschr(kForbidden, static_cast<wchar_t>(c))) continue;
    if (!forbidden->isEmpty()) forbidden += ", ";
    const wchar_t character[] = {static_cast<wchar_t>(c), 0};
    forbidden += String::copyWide(character);
    clean = false;
  }
  return clean;
}

String CPathes::expandEnvironmentStrings(const String& text) {
  QUON_DCHECK(!text->isNull());
  const internal::WideText source(text);
  std::vector<wchar_t> buffer(kEnvironmentBuffer);
  DWORD needed = ExpandEnvironmentStringsW(source.get(), buffer.data(), kEnvironmentBuffer);
  if (needed > kEnvironmentBuffer) {
    // Too large for the buffer: the call answered the size it needs. Some
    // systems cap an expansion at 32767 units and answer the full size
    // with a cut text, so the text must be as long as the count says.
    buffer.resize(needed);
    DWORD again = ExpandEnvironmentStringsW(source.get(), buffer.data(), needed);
    if (again != needed || wcslen(buffer.data()) + 1 != needed) needed = 0;
  }
  if (needed == 0) throw CError(String("error expanding environmental string"), String());
  return internal::fromWide(buffer.data(), -1);
}

String CPathes::unexpandEnvironmentStrings(const String& path) {
  QUON_DCHECK(!path->isNull());
  const internal::WideText source(path);
  std::vector<wchar_t> buffer(kEnvironmentBuffer);
  if (PathUnExpandEnvStringsW(source.get(), buffer.data(), kEnvironmentBuffer)) {
    return internal::fromWide(buffer.data(), -1);
  }
  // Mend: FALSE also means that no known folder applies; the plain steps
  // would raise for every such path. Only a path too long for the buffer
  // is an error.
  if (static_cast<DWORD>(source.length()) >= kEnvironmentBuffer) {
    throw CError(String("error unexpanding environmental string"), String());
  }
  return path;
}

}  // namespace win32
}  // namespace quon
