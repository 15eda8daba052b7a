#include "tests/support/Registry.h"

namespace testing_support {

ScopedRegistryKey::ScopedRegistryKey(HKEY root, const std::wstring& path)
    : root_(root), path_(path) {
  deleteRegistryTree(root_, path_);
  HKEY made = nullptr;
  if (RegCreateKeyExW(root_, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY,
                      nullptr, &made, nullptr) == ERROR_SUCCESS) {
    key_.reset(made);
  }
}

ScopedRegistryKey::~ScopedRegistryKey() {
  key_.reset();
  deleteRegistryTree(root_, path_);
}

bool ScopedRegistryKey::setString(const wchar_t* name, const std::wstring& value, DWORD type) {
  return key_ &&
         RegSetValueExW(key_.get(), name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool ScopedRegistryKey::setDword(const wchar_t* name, DWORD value) {
  return key_ &&
         RegSetValueExW(key_.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof(value)) == ERROR_SUCCESS;
}

bool ScopedRegistryKey::setRaw(const wchar_t* name, const std::string& bytes, DWORD type) {
  // A string value followed by a zero in memory gets that zero stored too,
  // as on Windows: make sure none follows.
  const std::string padded = bytes + "xx";
  return key_ &&
         RegSetValueExW(key_.get(), name, 0, type, reinterpret_cast<const BYTE*>(padded.data()),
                        static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

void deleteRegistryTree(HKEY root, const std::wstring& path) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &opened) !=
      ERROR_SUCCESS) {
    return;
  }
  {
    const OwnedKey key(opened);
    RegDeleteTreeW(key.get(), nullptr);
  }
  RegDeleteKeyExW(root, path.c_str(), KEY_WOW64_32KEY, 0);
}

}  // namespace testing_support
