#ifndef QUON_WIN32_FILETYPE_FILETYPESYSTEMCALLS_H
#define QUON_WIN32_FILETYPE_FILETYPESYSTEMCALLS_H

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <functional>

namespace quon {
namespace win32 {

// The system functions the file-types manager calls, in one table that a
// test replaces: Wine implements too little of them to test the manager
// against (no perceived types, no associations of its own).
struct FileTypeSystemCalls {
  // RegEnumKeyExW of sub-key |index| of HKEY_CLASSES_ROOT into |name|,
  // |size| units in, the name's length out.
  std::function<LONG(DWORD index, wchar_t* name, DWORD* size)> enumClassesKey;
  // SHGetFileInfoW.
  std::function<DWORD_PTR(const wchar_t* path, DWORD attributes, SHFILEINFOW* record, UINT flags)>
      getFileInfo;
  // AssocQueryStringW without the extra argument.
  std::function<HRESULT(DWORD flags, int what, const wchar_t* extension, wchar_t* out, DWORD* size)>
      queryAssocString;
  // AssocGetPerceivedType's perceived type of |extension|; empty when the
  // system lacks the function.
  std::function<HRESULT(const wchar_t* extension, int* perceived)> getPerceivedType;

  // The running system's functions; AssocGetPerceivedType looked up by
  // name in the loaded shlwapi.dll.
  static FileTypeSystemCalls ofSystem();
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_FILETYPESYSTEMCALLS_H
