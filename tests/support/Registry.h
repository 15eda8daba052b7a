#ifndef TESTS_SUPPORT_REGISTRY_H
#define TESTS_SUPPORT_REGISTRY_H

#include <windows.h>

#include <string>

#include "tests/support/Owners.h"

namespace testing_support {

// A registry key (32-bit view) that a test creates and fills; the key, and
// whatever was below it, is deleted when the object goes. A key left over
// from an earlier, aborted run is deleted first.
class ScopedRegistryKey {
 public:
  ScopedRegistryKey(HKEY root, const std::wstring& path);
  ~ScopedRegistryKey();
  ScopedRegistryKey(const ScopedRegistryKey&) = delete;
  ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

  // Stores |value| with its terminating zero, as |type| (REG_SZ, REG_EXPAND_SZ...).
  bool setString(const wchar_t* name, const std::wstring& value, DWORD type = REG_SZ);
  bool setDword(const wchar_t* name, DWORD value);
  // Stores |bytes| unchanged as |type|: for values without a terminating zero.
  bool setRaw(const wchar_t* name, const std::string& bytes, DWORD type);

 private:
  HKEY root_;
  std::wstring path_;
  OwnedKey key_;
};

// Deletes |path| below |root| (32-bit view) with everything under it.
void deleteRegistryTree(HKEY root, const std::wstring& path);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_REGISTRY_H
