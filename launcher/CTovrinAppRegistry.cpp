// The product's settings in the registry: one string value below the
// product key, from HKEY_CURRENT_USER first, then HKEY_LOCAL_MACHINE.
#include <cwchar>

#include "launcher/CTovrinApp.h"

bool CTovrinApp::ReadRegistryString(HKEY root, const CString& subKey, const CString& valueName,
                                    CString& value) const {
  CString path = CString("SOFTWARE\\") + m_registryKey;
  if (!subKey.IsEmpty()) path += L"\\" + subKey;

  HKEY key;
  if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;

  DWORD size = 0;
  RegQueryValueExW(key, valueName, nullptr, nullptr, nullptr, &size);
  // As many characters as the value has bytes, and one more, all zero.
  // Mend: the text ends inside the buffer even when the value was stored
  // without a terminating zero; the plain buffer is not cleared, and the
  // text would run on into whatever it held.
  const int capacity = static_cast<int>(size) + 1;
  wchar_t* buffer = value.GetBuffer(capacity);
  wmemset(buffer, L'\0', capacity);
  DWORD type = REG_NONE;
  const LONG status =
      RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  value.ReleaseBuffer();
  RegCloseKey(key);
  return status == ERROR_SUCCESS && type == REG_SZ;
}

CString CTovrinApp::ReadSettingString(const CString& subKey, const CString& valueName,
                                      const CString& defaultValue) const {
  CString value;
  if (ReadRegistryString(HKEY_CURRENT_USER, subKey, valueName, value) ||
      ReadRegistryString(HKEY_LOCAL_MACHINE, subKey, valueName, value)) {
    return value;
  }
  return defaultValue;
}
