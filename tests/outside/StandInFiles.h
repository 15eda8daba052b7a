#ifndef TESTS_OUTSIDE_STANDINFILES_H
#define TESTS_OUTSIDE_STANDINFILES_H

#include <windows.h>

#include <string>

#include "tests/support/Owners.h"

// What the stand-ins for the outside libraries and programs write goes into
// files beside the stand-in itself, as UTF-16 text, so that a test that gave
// each run a folder of its own finds it there.
namespace standin {

extern "C" IMAGE_DOS_HEADER __ImageBase;

// The folder of the module this code is linked into, with a backslash.
inline std::wstring ownFolder() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path,
                                    sizeof(path) / sizeof(path[0]));
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// Appends |text| to file |name| beside this module.
inline void append(const wchar_t* name, const std::wstring& text) {
  const testing_support::OwnedHandle file(testing_support::nullForInvalid(CreateFileW(
      (ownFolder() + name).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
  if (!file) return;
  DWORD written = 0;
  WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written,
            nullptr);
}

// One line of the run's event log, shared by every stand-in of the folder.
inline void logEvent(const std::wstring& event) { append(L"events.log", event + L"\n"); }

// The environment variable |name|, empty when unset.
inline std::wstring setting(const wchar_t* name) {
  wchar_t value[256];
  DWORD length = GetEnvironmentVariableW(name, value, 256);
  return length > 0 && length < 256 ? std::wstring(value, length) : std::wstring();
}

}  // namespace standin

#endif  // TESTS_OUTSIDE_STANDINFILES_H
