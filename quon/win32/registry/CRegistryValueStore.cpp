#include "quon/win32/registry/CRegistryValueStore.h"

#include <shlwapi.h>

#include <cstring>
#include <vector>

#include "quon/core/containers/CArray.h"
#include "quon/core/containers/CEmptyEnum.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"

namespace quon {
namespace win32 {

namespace {

// The listing buffer's least length, in UTF-16 units.
constexpr DWORD kLeastNameBuffer = 0x800;

void check(LONG result) {
  if (result != ERROR_SUCCESS) throwWin32Error(static_cast<std::uint32_t>(result));
}

}  // namespace

CRegistryValueStore::CRegistryValueStore(HKEY root, const String& path, int mode) {
  const REGSAM access = (mode & kRead) ? KEY_READ : 0;
  if (mode & kWrite) {
    key_.reset(createKey(root, path, access | KEY_WRITE));
    return;
  }
  HKEY key = nullptr;
  LONG result = RegOpenKeyExW(root, internal::WideText(path).get(), 0, access, &key);
  if (result == ERROR_SUCCESS) {
    key_.reset(key);
  } else if (result != ERROR_FILE_NOT_FOUND) {
    check(result);
  }
}

CRegistryValueStore::~CRegistryValueStore() = default;

HKEY CRegistryValueStore::createKey(HKEY root, const String& path, REGSAM access) {
  const internal::WideText widePath(path);
  HKEY key = nullptr;
  LONG result =
      RegCreateKeyExW(root, widePath.get(), 0, nullptr, 0, access, nullptr, &key, nullptr);
  if (result == ERROR_FILE_NOT_FOUND) {
    StringPosition slash = path->findLast(L'\\', -1);
    if (slash.index >= 0) {
      // Made for the key below it only.
      const internal::ScopedRegKey parent(createKey(root, path.substring(0, slash.index), access));
      result = RegCreateKeyExW(root, widePath.get(), 0, nullptr, 0, access, nullptr, &key, nullptr);
    }
  }
  check(result);
  return key;
}

void CRegistryValueStore::setRawValue(const String& name, DWORD type, const void* data,
                                      DWORD size) {
  if (!key_.isValid()) throwWin32Error(ERROR_ACCESS_DENIED);
  check(RegSetValueExW(key_.get(), internal::WideText(name).get(), 0, type,
                       static_cast<const BYTE*>(data), size));
}

void CRegistryValueStore::setString(const String& name, const String& text) {
  const internal::WideText wide(text);
  const wchar_t* data = wide.get() ? wide.get() : L"";
  setRawValue(name, REG_SZ, data, static_cast<DWORD>(wide.length() + 1) * 2);
}

void CRegistryValueStore::setInt(const String& name, int value) {
  setRawValue(name, REG_DWORD, &value, sizeof value);
}

void CRegistryValueStore::setInt64(const String& name, std::int64_t value) {
  setRawValue(name, REG_QWORD, &value, sizeof value);
}

void CRegistryValueStore::setBool(const String& name, bool value) { setInt(name, value ? 1 : 0); }

void CRegistryValueStore::setDouble(const String& name, double value) {
  setRawValue(name, REG_BINARY, &value, sizeof value);
}

void CRegistryValueStore::setMemoryBlock(const String& name, const IMemoryBlock* block) {
  // The block is dereferenced without a test, so it must not be null; its bytes are stored as they
  // are.
  setRawValue(name, REG_BINARY, block->getData(), static_cast<DWORD>(block->getSize()));
}

void CRegistryValueStore::setBinary(const String& name, const void* data, int size) {
  setRawValue(name, REG_BINARY, data, static_cast<DWORD>(size));
}

bool CRegistryValueStore::readFixedValue(const String& name, DWORD type, void* data, DWORD size) {
  if (!key_.isValid()) return false;
  DWORD actualType = 0;
  DWORD actualSize = size;
  LONG result = RegQueryValueExW(key_.get(), internal::WideText(name).get(), nullptr, &actualType,
                                 static_cast<BYTE*>(data), &actualSize);
  if (result == ERROR_FILE_NOT_FOUND) return false;
  check(result);
  return actualType == type && actualSize == size;
}

P<CMemoryBlock> CRegistryValueStore::readValueBlock(const String& name, DWORD type) {
  if (!key_.isValid()) return P<CMemoryBlock>();
  const internal::WideText wideName(name);
  DWORD actualType = 0;
  DWORD size = 0;
  LONG result = RegQueryValueExW(key_.get(), wideName.get(), nullptr, &actualType, nullptr, &size);
  if (result == ERROR_FILE_NOT_FOUND) return P<CMemoryBlock>();
  check(result);
  if (actualType != type) return P<CMemoryBlock>();
  P<CMemoryBlock> block = CMemoryBlock::create(static_cast<int>(size));
  result =
      RegQueryValueExW(key_.get(), wideName.get(), nullptr, &actualType, block->getData(), &size);
  if (result == ERROR_FILE_NOT_FOUND) return P<CMemoryBlock>();
  check(result);
  block->setSize(static_cast<int>(size));
  return block;
}

String CRegistryValueStore::getString(const String& name, const String& defaultValue, bool* found) {
  P<CMemoryBlock> block = readValueBlock(name, REG_SZ);
  const int units = block ? block->getSize() / 2 : 0;
  if (found) *found = units > 0;
  if (units == 0) return defaultValue;
  // Mend: the text ends at its first zero unit, wherever the writer put it
  // (none at the end, or a whole buffer's worth); dropping the last unit,
  // as the plain steps do, would cut the last character of a value stored
  // without its zero and keep the padding of one stored with a buffer.
  const auto* text = reinterpret_cast<const wchar_t*>(block->getData());
  int length = 0;
  while (length < units && text[length] != 0) ++length;
  return String::copyWideChars(text, length);
}

int CRegistryValueStore::getInt(const String& name, int defaultValue, bool* found) {
  int value = 0;
  bool read = readFixedValue(name, REG_DWORD, &value, sizeof value);
  if (found) *found = read;
  return read ? value : defaultValue;
}

std::int64_t CRegistryValueStore::getInt64(const String& name, std::int64_t defaultValue,
                                           bool* found) {
  std::int64_t value = 0;
  bool read = readFixedValue(name, REG_QWORD, &value, sizeof value);
  if (found) *found = read;
  return read ? value : defaultValue;
}

bool CRegistryValueStore::getBool(const String& name, bool defaultValue, bool* found) {
  DWORD value = 0;
  bool read = readFixedValue(name, REG_DWORD, &value, sizeof value);
  if (found) *found = read;
  // Any nonzero number reads as true, so a stored 2 does too, although setBool writes just 0 and
  // 1.
  return read ? value != 0 : defaultValue;
}

double CRegistryValueStore::getDouble(const String& name, double defaultValue, bool* found) {
  double value = 0;
  bool read = readFixedValue(name, REG_BINARY, &value, sizeof value);
  if (found) *found = read;
  return read ? value : defaultValue;
}

P<IMemoryBlock> CRegistryValueStore::getMemoryBlock(const String& name, IMemoryBlock* defaultValue,
                                                    bool* found) {
  P<CMemoryBlock> block = readValueBlock(name, REG_BINARY);
  if (found) *found = static_cast<bool>(block);
  if (block) return block;
  return P<IMemoryBlock>(defaultValue);
}

P<IValueStore> CRegistryValueStore::openSubStore(const String& name, int mode) {
  if (!key_.isValid()) return P<IValueStore>();
  P<CRegistryValueStore> store =
      P<CRegistryValueStore>::adopt(new CRegistryValueStore(key_.get(), name, mode));
  if (!store->hasKey()) return P<IValueStore>();
  return store;
}

bool CRegistryValueStore::hasValue(const String& name) {
  return key_.isValid() && RegQueryValueExW(key_.get(), internal::WideText(name).get(), nullptr,
                                            nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool CRegistryValueStore::hasKey(const String& name) {
  if (!key_.isValid()) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExW(key_.get(), internal::WideText(name).get(), 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  const internal::ScopedRegKey opened(key);
  return true;
}

P<IEnum> CRegistryValueStore::getValueNames() { return listNames(Listing::kValues); }

P<IEnum> CRegistryValueStore::getSubStoreNames() { return listNames(Listing::kSubKeys); }

P<IEnum> CRegistryValueStore::listNames(Listing listing) {
  if (!key_.isValid()) return CEmptyEnum::create();
  DWORD longestSubKey = 0;
  DWORD longestValue = 0;
  check(RegQueryInfoKeyW(key_.get(), nullptr, nullptr, nullptr, nullptr, &longestSubKey, nullptr,
                         nullptr, &longestValue, nullptr, nullptr, nullptr));
  DWORD capacity = 2 * (listing == Listing::kValues ? longestValue : longestSubKey);
  if (capacity < kLeastNameBuffer) capacity = kLeastNameBuffer;
  std::vector<wchar_t> buffer(capacity + 2);
  P<CArray> names = CArray::create();
  for (DWORD index = 0;;) {
    // The length goes in and comes out: it is set afresh for every call.
    DWORD length = capacity;
    LONG result = listing == Listing::kValues
                      ? RegEnumValueW(key_.get(), index, buffer.data(), &length, nullptr, nullptr,
                                      nullptr, nullptr)
                      : RegEnumKeyExW(key_.get(), index, buffer.data(), &length, nullptr, nullptr,
                                      nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) break;
    // Mend: the plain steps end the list at the first failure, so a name
    // longer than the buffer would cut it short unseen, and a failure of
    // the key would pass for its end.
    if (result == ERROR_MORE_DATA) {
      // The key gained a longer name since the size query.
      capacity *= 2;
      buffer.resize(capacity + 2);
      continue;
    }
    check(result);
    names->add(String::copyWideChars(buffer.data(), static_cast<int>(length)).get());
    ++index;
  }
  return names->getEnum();
}

void CRegistryValueStore::deleteValue(const String& name) {
  if (!key_.isValid()) throwWin32Error(ERROR_FILE_NOT_FOUND);
  check(RegDeleteValueW(key_.get(), internal::WideText(name).get()));
}

void CRegistryValueStore::deleteSubStore(const String& name) {
  if (!key_.isValid()) throwWin32Error(ERROR_FILE_NOT_FOUND);
  const internal::WideText wideName(name);
  check(isWinNT() ? static_cast<LONG>(SHDeleteKeyW(key_.get(), wideName.get()))
                  : RegDeleteKeyW(key_.get(), wideName.get()));
}

}  // namespace win32
}  // namespace quon
