#include "launcher/DotNet4.h"

#include <windows.h>

#include <cstdlib>

namespace {

constexpr wchar_t kClientSetupKey[] = L"Software\\Microsoft\\NET Framework Setup\\NDP\\v4\\Client";

// The version text holds at most this many bytes.
constexpr DWORD kVersionBytes = 260;

}  // namespace

bool IsDotNet4Installed() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kClientSetupKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  DWORD install = 0;
  DWORD size = sizeof(install);
  LONG status =
      RegQueryValueExW(key, L"Install", nullptr, nullptr, reinterpret_cast<BYTE*>(&install), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || install != 1) return false;
  return IsRegistryVersionAtLeast(kClientSetupKey, L"Version", 4, 0, 30319, 0);
}

bool IsRegistryVersionAtLeast(const wchar_t* keyPath, const wchar_t* valueName, int major,
                              int minor, int build, int revision) {
  // Mend: one unit more than the value may fill, and zeroed; in the plain
  // 260 bytes a value stored without its terminating zero would be read
  // past the buffer's end.
  wchar_t text[kVersionBytes / sizeof(wchar_t) + 1] = {};
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key) == ERROR_SUCCESS) {
    DWORD size = kVersionBytes;
    if (RegQueryValueExW(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) !=
        ERROR_SUCCESS) {
      text[0] = L'\0';
    }
    RegCloseKey(key);
  }

  int installed[4] = {0, 0, 0, 0};
  const wchar_t* piece = text;
  for (int& part : installed) {
    part = _wtoi(piece);
    while (*piece && *piece != L'.') ++piece;
    if (!*piece) break;
    ++piece;
  }

  const int minimum[4] = {major, minor, build, revision};
  for (int i = 0; i < 4; ++i) {
    if (installed[i] != minimum[i]) return installed[i] > minimum[i];
  }
  return true;
}
