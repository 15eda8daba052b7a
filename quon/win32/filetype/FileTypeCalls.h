#ifndef QUON_WIN32_FILETYPE_FILETYPECALLS_H
#define QUON_WIN32_FILETYPE_FILETYPECALLS_H

#include <windows.h>
// After windows.h, whose types they use.
#include <shellapi.h>
#include <shlwapi.h>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {

// The system functions the file-types manager calls, in one table that a
// test replaces: Wine implements too little of them to test the manager
// against (no perceived types, no associations of its own).
struct FileTypeCalls {
  // RegEnumKeyExW, on HKEY_CLASSES_ROOT.
  LONG(WINAPI* enumKey)(HKEY, DWORD, LPWSTR, LPDWORD, LPDWORD, LPWSTR, LPDWORD, PFILETIME);
  // SHGetFileInfoW.
  DWORD_PTR(WINAPI* getFileInfo)(LPCWSTR, DWORD, SHFILEINFOW*, UINT, UINT);
  // AssocQueryStringW.
  HRESULT(WINAPI* queryAssocString)(ASSOCF, ASSOCSTR, LPCWSTR, LPCWSTR, LPWSTR, DWORD*);
  // AssocGetPerceivedType; null when the system lacks it.
  HRESULT(WINAPI* getPerceivedType)(LPCWSTR, PERCEIVED*, PERCEIVEDFLAG*, LPWSTR*);

  // The running system's functions, AssocGetPerceivedType looked up by name
  // in the loaded shlwapi.dll once per process.
  static const FileTypeCalls& system();
  // The table of the innermost OverrideForTesting<FileTypeCalls>, else
  // system().
  static const FileTypeCalls& current() { return quon::internal::currentCalls<FileTypeCalls>(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_FILETYPECALLS_H
