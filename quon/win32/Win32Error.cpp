#include "quon/win32/Win32Error.h"

#include <windows.h>

#include <vector>

#include "quon/core/Cast.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/uri/IURI.h"

namespace quon {
namespace win32 {

void throwWin32Error(std::uint32_t code, const String& text, const IBase* object) {
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
    // The probing cast asks the object itself, which changes nothing.
    if (IURI* uri = probeCast<IURI>(const_cast<IBase*>(object))) throw CFileNotFoundError(uri);
    throw CFileNotFoundError();
  }
  String description = getSystemErrorText(code);
  if (!text->isNull()) description = text.replace(String("%ERRORDESC%"), description);
  throw CError(description, String());
}

void throwLastWin32Error(const IBase* object) {
  // Read before anything else runs: making a string may call Windows.
  const DWORD code = GetLastError();
  throwWin32Error(code, String(), object);
}

String getSystemErrorText(std::uint32_t code) {
  // Mend: without FORMAT_MESSAGE_IGNORE_INSERTS, as in the plain steps, the
  // system would read the inserts of a message such as "%1 is not a valid
  // application" from an argument list that is not there; Wine then answers
  // nothing at all. The text goes
  // into a buffer that doubles until it fits, most texts fitting the first,
  // which saves the system's allocation of one.
  std::vector<wchar_t> heap;
  wchar_t first[256];
  wchar_t* buffer = first;
  DWORD size = 256;
  DWORD length = 0;
  for (;;) {
    length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                            code, 0, buffer, size, nullptr);
    if (length != 0 || GetLastError() != ERROR_INSUFFICIENT_BUFFER || size >= 65536) break;
    size *= 2;
    heap.resize(size);
    buffer = heap.data();
  }
  if (length == 0) return String::empty();
  if (length >= 2 && buffer[length - 2] == L'\r' && buffer[length - 1] == L'\n') {
    length -= 2;
  } else if (buffer[length - 1] == L'\n') {
    length -= 1;
  }
  return String::copyWideChars(buffer, static_cast<int>(length));
}

}  // namespace win32
}  // namespace quon
