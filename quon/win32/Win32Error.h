#ifndef QUON_WIN32_WIN32ERROR_H
#define QUON_WIN32_WIN32ERROR_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/text/String.h"

namespace quon {
namespace win32 {

// Raises the library error for the failed Windows call that set |code|.
// Codes 2 and 3 (file or path not found) raise CFileNotFoundError: naming
// the file when |object| (may be null: what the call was about) offers an
// IURI through the probing cast, else without a file; |text| is not used
// then. Any other code raises CError with the system's text for the code,
// or with |text| (may be null) in which every "%ERRORDESC%" is replaced by
// that system text:
//
//   if (!RemoveDirectoryW(path))
//     throwWin32Error(GetLastError(), "Cannot remove (%ERRORDESC%)", uri);
[[noreturn]] void throwWin32Error(std::uint32_t code, const String& text = String(),
                                  const IBase* object = nullptr);

// throwWin32Error with the calling thread's last error and no text: for the
// Windows call that has just failed.
//
//   if (!FlushFileBuffers(file)) throwLastWin32Error();
[[noreturn]] void throwLastWin32Error(const IBase* object = nullptr);

// The system's message for |code| without its closing line break, its "%1"
// inserts left as written; the empty string when the system has none.
String getSystemErrorText(std::uint32_t code);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_WIN32ERROR_H
