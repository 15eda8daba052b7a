#ifndef QUON_WIN32_REGISTRY_CREGISTRYVALUESTORE_H
#define QUON_WIN32_REGISTRY_CREGISTRYVALUESTORE_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/registry/IValueStore.h"

namespace quon {

class CMemoryBlock;

namespace win32 {

// A value store on one registry key. Strings are REG_SZ, ints and bools
// REG_DWORD, int64 REG_QWORD, doubles (their 8 bytes) and blocks
// REG_BINARY. A string ends at its first zero unit or at the end of the
// data, so values that other programs stored without a terminator, or
// with several, read as their text.
//
// The store takes no lock; one thread uses it at a time.
//
//   CRegistryValueStore settings(HKEY_CURRENT_USER, L"Software\\Maker\\Product",
//                                CRegistryValueStore::kRead | CRegistryValueStore::kWrite);
//   settings.setString(L"Version", L"11.0.5");
class CRegistryValueStore : public CObject, public virtual IValueStore {
 public:
  // Mode bits.
  static constexpr int kRead = 1;   // KEY_READ
  static constexpr int kWrite = 2;  // KEY_WRITE; the key and its parents are made

  // Opens |path| below |root|. Without kWrite a missing key leaves the
  // store without key: it reads nothing, lists nothing and raises on
  // writes. Other failures raise the Win32 error.
  CRegistryValueStore(HKEY root, const String& path, int mode);
  ~CRegistryValueStore() override;
  CRegistryValueStore(const CRegistryValueStore&) = delete;
  CRegistryValueStore& operator=(const CRegistryValueStore&) = delete;

  bool hasKey() const noexcept { return key_.isValid(); }

  void setString(const String& name, const String& text) override;
  void setInt(const String& name, int value) override;
  void setInt64(const String& name, std::int64_t value) override;
  void setBool(const String& name, bool value) override;
  void setDouble(const String& name, double value) override;
  void setMemoryBlock(const String& name, const IMemoryBlock* block) override;
  void setBinary(const String& name, const void* data, int size) override;
  String getString(const String& name, const String& defaultValue, bool* found) override;
  int getInt(const String& name, int defaultValue, bool* found) override;
  std::int64_t getInt64(const String& name, std::int64_t defaultValue, bool* found) override;
  bool getBool(const String& name, bool defaultValue, bool* found) override;
  double getDouble(const String& name, double defaultValue, bool* found) override;
  P<IMemoryBlock> getMemoryBlock(const String& name, IMemoryBlock* defaultValue,
                                 bool* found) override;
  P<IValueStore> openSubStore(const String& name, int mode) override;
  bool hasValue(const String& name) override;
  bool hasKey(const String& name) override;
  P<IEnum> getValueNames() override;
  P<IEnum> getSubStoreNames() override;
  void deleteValue(const String& name) override;
  void deleteSubStore(const String& name) override;
  void noOp1() override {}
  void noOp2() override {}

  // RegSetValueExW; without key the Win32 error 5 (access denied). Every
  // setter goes through it.
  virtual void setRawValue(const String& name, DWORD type, const void* data, DWORD size);
  // Creates or opens |path| below |root|, making a missing parent path
  // once; raises the Win32 error.
  virtual HKEY createKey(HKEY root, const String& path, REGSAM access);

 private:
  enum class Listing { kValues, kSubKeys };

  // Whether a value of exactly |type| and |size| bytes was read into
  // |data|; raises on failures other than a missing value (a larger value
  // included: ERROR_MORE_DATA).
  bool readFixedValue(const String& name, DWORD type, void* data, DWORD size);
  // The value's bytes when it is of |type|, else null.
  P<CMemoryBlock> readValueBlock(const String& name, DWORD type);
  P<IEnum> listNames(Listing listing);

  internal::ScopedRegKey key_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_REGISTRY_CREGISTRYVALUESTORE_H
