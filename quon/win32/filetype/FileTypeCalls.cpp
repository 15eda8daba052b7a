#include "quon/win32/filetype/FileTypeCalls.h"

#include "quon/win32/internal/BindExport.h"

namespace quon {
namespace win32 {

namespace {

FileTypeCalls lookUp() {
  FileTypeCalls calls = {&RegEnumKeyExW, &SHGetFileInfoW, &AssocQueryStringW, nullptr};
  internal::bindExport(calls.getPerceivedType, GetModuleHandleW(L"shlwapi.dll"),
                       "AssocGetPerceivedType");
  return calls;
}

}  // namespace

const FileTypeCalls& FileTypeCalls::system() {
  static const FileTypeCalls calls = lookUp();
  return calls;
}

}  // namespace win32
}  // namespace quon
