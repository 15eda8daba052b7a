/*
 * Builds the table of system calls out of thin lambdas over the Windows functions, dropping or
 * fixing the arguments the table leaves out; the perceived-type entry is filled only if its export
 * is found.
 */
#include "quon/win32/filetype/FileTypeSystemCalls.h"

#include <shlwapi.h>

#include "quon/win32/FindExport.h"

namespace quon {
namespace win32 {

namespace {

using PerceivedTypeFunction = HRESULT(WINAPI*)(PCWSTR, PERCEIVED*, PERCEIVEDFLAG*, PWSTR*);

}  // namespace

FileTypeSystemCalls FileTypeSystemCalls::ofSystem() {
  FileTypeSystemCalls calls;
  calls.enumClassesKey = [](DWORD index, wchar_t* name, DWORD* size) {
    return RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, size, nullptr, nullptr, nullptr, nullptr);
  };
  calls.getFileInfo = [](const wchar_t* path, DWORD attributes, SHFILEINFOW* record, UINT flags) {
    return SHGetFileInfoW(path, attributes, record, sizeof *record, flags);
  };
  calls.queryAssocString = [](DWORD flags, int what, const wchar_t* extension, wchar_t* out,
                              DWORD* size) {
    return AssocQueryStringW(flags, static_cast<ASSOCSTR>(what), extension, nullptr, out, size);
  };
  // Without the export the entry stays an empty std::function, which throws when called, so
  // callers must test it first.
  auto perceived =
      findExport<PerceivedTypeFunction>(GetModuleHandleW(L"shlwapi.dll"), "AssocGetPerceivedType");
  if (perceived) {
    calls.getPerceivedType = [perceived](const wchar_t* extension, int* type) {
      // Starts as unspecified so that a failing call that writes nothing still leaves a defined
      // number in |type|.
      PERCEIVED value = PERCEIVED_TYPE_UNSPECIFIED;
      PERCEIVEDFLAG flags = 0;
      HRESULT result = perceived(extension, &value, &flags, nullptr);
      *type = value;
      return result;
    };
  }
  return calls;
}

}  // namespace win32
}  // namespace quon
