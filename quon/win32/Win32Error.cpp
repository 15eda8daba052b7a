#include "quon/win32/Win32Error.h"

#include <windows.h>

#include "quon/core/CError.h"
#include "quon/core/Cast.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/IURI.h"

namespace quon {
namespace win32 {

void throwWin32Error(std::uint32_t code, const String& text, IBase* object) {
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
    if (IURI* uri = probeCast<IURI>(object)) throw CFileNotFoundError(uri);
    throw CFileNotFoundError();
  }
  String description = getSystemErrorText(code);
  if (!text->isNull()) description = text.replace(String("%ERRORDESC%"), description);
  throw CError(description, String());
}

String getSystemErrorText(std::uint32_t code) {
  // Without FORMAT_MESSAGE_IGNORE_INSERTS the system would read the inserts
  // of a message such as "%1 is not a valid application" from an argument
  // list that is not there; Wine then answers nothing at all.
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                    FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0,
                                nullptr);
  if (length == 0 || !buffer) return String::empty();
  if (length >= 2 && buffer[length - 2] == L'\r' && buffer[length - 1] == L'\n') {
    length -= 2;
  } else if (buffer[length - 1] == L'\n') {
    length -= 1;
  }
  String result = String::copyWideChars(buffer, static_cast<int>(length));
  LocalFree(buffer);
  return result;
}

}  // namespace win32
}  // namespace quon
