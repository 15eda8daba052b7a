/*
 * Exercises CRegistryValueStore against real keys under HKEY_CURRENT_USER. A test that writes
 * takes its path from testKey(), guards that key with a ScopedRegistryKey and opens stores on it
 * through open(). The store's own setters and getters are checked against each other, while
 * writeRaw() and readRaw() go straight to the Windows API, so that the stored bytes can be
 * inspected and values in other shapes can be planted. Getters report through an optional found
 * flag whether the value or the caller's default came back.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/memory/IMemoryBlock.h"
#include "quon/text/IString.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/registry/CRegistryValueStore.h"
#include "tests/support/Owners.h"
#include "tests/support/Registry.h"
#include "tests/support/Strings.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::CRegistryValueStore;
using testing_support::ScopedRegistryKey;
using testing_support::text;
using testing_support::wide;

// A key of the running test's own: the tests run side by side.
std::wstring testKey() {
  // current_test_info() is null while no test is running, so this may be called only from inside a
  // test body. The name is widened char by char, which is enough for test names made of ASCII
  // identifiers.
  const char* name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return L"Software\\quon-tests\\CRegistryValueStoreTest-" +
         std::wstring(name, name + strlen(name));
}

constexpr int kRead = CRegistryValueStore::kRead;
constexpr int kReadWrite = CRegistryValueStore::kRead | CRegistryValueStore::kWrite;

// A store opened in the middle of an expression lives until the end of that statement, so
// open(...)->setInt(...) is a complete write with nothing left open.
P<CRegistryValueStore> open(const std::wstring& path, int mode) {
  return P<CRegistryValueStore>::adopt(
      new CRegistryValueStore(HKEY_CURRENT_USER, text(path), mode));
}

// Writes |size| bytes at |data| as they are: the way another program may
// store a value.
void writeRaw(const std::wstring& path, const wchar_t* name, DWORD type, const void* data,
              DWORD size) {
  // The key has to exist already, as RegOpenKeyExW creates nothing. A failed ASSERT returns from
  // this helper only; the calling test goes on.
  HKEY opened = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &opened), 0);
  const testing_support::OwnedKey key(opened);
  // The size is in bytes and the data goes in unchanged: no terminator is added and the size is
  // not matched against the type.
  EXPECT_EQ(RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE*>(data), size), 0);
}

// A value that cannot be read leaves the type at 0 and the data empty.
struct Stored {
  DWORD type = 0;
  std::vector<BYTE> data;
};

Stored readRaw(const std::wstring& path, const wchar_t* name) {
  Stored stored;
  DWORD size = 0;
  // The first call has no buffer and only asks for the size; the second fills a buffer of that
  // size. RRF_NOEXPAND keeps the API from replacing environment variables in REG_EXPAND_SZ text,
  // so the data is seen as stored.
  RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &stored.type,
               nullptr, &size);
  stored.data.resize(size);
  RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &stored.type,
               stored.data.data(), &size);
  return stored;
}

std::vector<std::wstring> namesOf(const P<quon::IEnum>& names) {
  std::vector<std::wstring> result;
  // Reads the enumeration to its end, so each enumerator serves for one call. The names come as
  // plain objects and are cast to strings; their order is kept, which lets callers compare it.
  while (names->hasMore()) {
    P<quon::IBase> name = names->next();
    result.push_back(wide(String(dynamic_cast<quon::IString*>(name.get()))));
  }
  return result;
}

TEST(CRegistryValueStoreTest, ReadOnlyStoreOnAMissingKeyHasNoKey) {
  // No ScopedRegistryKey is needed: a store opened with kRead alone does not create the key, which
  // is what this test relies on.
  P<CRegistryValueStore> store = open(testKey(), kRead);
  EXPECT_FALSE(store->hasKey());
  // Starts as true so that the false below proves the getter wrote it.
  bool found = true;
  EXPECT_EQ(store->getInt(String(L"x"), 7, &found), 7);
  EXPECT_FALSE(found);
  EXPECT_FALSE(store->hasValue(String(L"x")));
  EXPECT_FALSE(store->hasKey(String(L"x")));
  EXPECT_TRUE(namesOf(store->getValueNames()).empty());
  // A missing sub store is a null pointer, not an error and not a store without a key.
  EXPECT_FALSE(store->openSubStore(String(L"x"), kRead));
  try {
    store->setInt(String(L"x"), 1);
    ADD_FAILURE() << "no error";
  } catch (const quon::CError& error) {
    // 5 is ERROR_ACCESS_DENIED. Comparing with the system's own text for it keeps the test
    // independent of the Windows display language.
    EXPECT_EQ(wide(error.getDescription()), wide(quon::win32::getSystemErrorText(5)));
  }
  // Deleting reports the missing value, unlike setting, which reports denied access.
  EXPECT_THROW(store->deleteValue(String(L"x")), quon::CFileNotFoundError);
}

TEST(CRegistryValueStoreTest, WritingStoreMakesTheWholePath) {
  const std::wstring kKey = testKey();
  ScopedRegistryKey scope(HKEY_CURRENT_USER, kKey);
  // None of the three levels exists yet, so the constructor has to make the parents as well as the
  // last key.
  const std::wstring deep = kKey + L"\\one\\two\\three";
  P<CRegistryValueStore> store = open(deep, kReadWrite);
  EXPECT_TRUE(store->hasKey());
  store->setInt(String(L"n"), 5);
  // A second store with its own read-only handle shows that the number reached the registry and
  // was not merely kept by the first store.
  EXPECT_EQ(open(deep, kRead)->getInt(String(L"n"), 0, nullptr), 5);
}

TEST(CRegistryValueStoreTest, StringsAsStoredAndAsOthersStoreThem) {
  const std::wstring kKey = testKey();
  ScopedRegistryKey scope(HKEY_CURRENT_USER, kKey);
  P<CRegistryValueStore> store = open(kKey, kReadWrite);
  store->setString(String(L"three"), String(L"abc"));
  const Stored stored = readRaw(kKey, L"three");
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
  // Three letters and the terminator are four units of two bytes, so 8 bytes.
  EXPECT_EQ(stored.data.size(), 8u);

  // The unit after the data is not 0, or Wine would count it as the
  // terminator that was left out.
  const wchar_t unterminated[] = L"abcX";
  // The array holds seven units, counting the literal's own end. The 12 bytes written below are
  // the first six: "abc" and three zeros.
  const wchar_t padded[] = L"abc\0\0\0";
  const wchar_t single[] = L"a";
  // 6 bytes are just the three letters; the X stays outside the value.
  writeRaw(kKey, L"unterminated", REG_SZ, unterminated, 6);
  writeRaw(kKey, L"padded", REG_SZ, padded, 12);
  writeRaw(kKey, L"empty", REG_SZ, single, 0);
  // One byte is half a UTF-16 unit, so there is no text to return and the default is expected.
  writeRaw(kKey, L"one byte", REG_SZ, single, 1);
  // The bytes are a proper "abc" with its terminator, so only the type can make this read fail.
  writeRaw(kKey, L"expandable", REG_EXPAND_SZ, L"abc", 8);
  struct Case {
    const wchar_t* name;
    const wchar_t* expected;  // null: the default, not found
  };
  // A missing terminator or extra ones still give "abc", whereas no data, half a unit, another
  // type and no value at all give the default with found set to false.
  const Case cases[] = {
      {L"three", L"abc"},     {L"unterminated", L"abc"}, {L"padded", L"abc"},   {L"empty", nullptr},
      {L"one byte", nullptr}, {L"expandable", nullptr},  {L"missing", nullptr},
  };
  for (const Case& test : cases) {
    bool found = false;
    String value = store->getString(String(test.name), String(L"default"), &found);
    EXPECT_EQ(wide(value), test.expected ? test.expected : L"default") << test.name;
    EXPECT_EQ(found, test.expected != nullptr) << test.name;
  }
}

TEST(CRegistryValueStoreTest, FixedSizeValuesReadOnlyAsTheirTypeAndSize) {
  const std::wstring kKey = testKey();
  ScopedRegistryKey scope(HKEY_CURRENT_USER, kKey);
  P<CRegistryValueStore> store = open(kKey, kReadWrite);
  store->setBool(String(L"flag"), true);
  const Stored flag = readRaw(kKey, L"flag");
  EXPECT_EQ(flag.type, static_cast<DWORD>(REG_DWORD));
  // A bool is stored as a DWORD of 1, lowest byte first.
  EXPECT_EQ(flag.data, (std::vector<BYTE>{1, 0, 0, 0}));
  const DWORD seven = 7;
  writeRaw(kKey, L"seven", REG_DWORD, &seven, 4);
  // Any number other than 0 written by someone else has to read as true, not just 1.
  EXPECT_TRUE(store->getBool(String(L"seven"), false, nullptr));
  // The same four bytes as "seven", but typed as binary: a matching size alone is not enough for
  // getInt.
  writeRaw(kKey, L"binary4", REG_BINARY, &seven, 4);
  bool found = true;
  EXPECT_EQ(store->getInt(String(L"binary4"), -1, &found), -1);
  EXPECT_FALSE(found);
  // Bit 40 lies outside 32 bits, so a value cut to an int would come back as 0.
  store->setInt64(String(L"wide"), 1LL << 40);
  EXPECT_EQ(store->getInt64(String(L"wide"), 0, nullptr), 1LL << 40);
  // The two mismatches differ: a 64-bit value read as an int throws, while the 32-bit "seven" read
  // as an int64 quietly gives the default.
  EXPECT_THROW(store->getInt(String(L"wide"), 0, nullptr), quon::CError);
  EXPECT_EQ(store->getInt64(String(L"seven"), -2, &found), -2);
  EXPECT_FALSE(found);
  store->setDouble(String(L"pi"), 3.25);
  // 3.25 is exact in binary, so a plain equality check is reliable.
  EXPECT_EQ(store->getDouble(String(L"pi"), 0, &found), 3.25);
  EXPECT_TRUE(found);
}

TEST(CRegistryValueStoreTest, BlocksEmptyOrNot) {
  const std::wstring kKey = testKey();
  ScopedRegistryKey scope(HKEY_CURRENT_USER, kKey);
  P<CRegistryValueStore> store = open(kKey, kReadWrite);
  store->setBinary(String(L"bytes"), "\x01\x02\x03", 3);
  store->setBinary(String(L"nothing"), "", 0);
  bool found = false;
  P<quon::IMemoryBlock> bytes = store->getMemoryBlock(String(L"bytes"), nullptr, &found);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->getSize(), 3);
  EXPECT_EQ(bytes->getData()[2], 3);
  // An empty value is still a value: a block of size 0 with found set, while a missing one gives
  // the null default with found cleared.
  P<quon::IMemoryBlock> nothing = store->getMemoryBlock(String(L"nothing"), nullptr, &found);
  ASSERT_TRUE(nothing);
  EXPECT_TRUE(found);
  EXPECT_EQ(nothing->getSize(), 0);
  EXPECT_FALSE(store->getMemoryBlock(String(L"missing"), nullptr, &found));
  EXPECT_FALSE(found);
}

TEST(CRegistryValueStoreTest, ListingsHoldEveryNameHoweverLong) {
  const std::wstring kKey = testKey();
  ScopedRegistryKey scope(HKEY_CURRENT_USER, kKey);
  P<CRegistryValueStore> store = open(kKey, kReadWrite);
  std::set<std::wstring> expected;
  for (int i = 1; i <= 300; ++i) {
    // Names run from 11 to 3003 characters. For i = 12 the name is 120 times 'm', its first
    // character replaced by '2', then "12" added: 122 characters. The lengths all differ, so no
    // two names collide although the registry ignores case.
    std::wstring name(static_cast<std::size_t>(i * 10), L'a' + i % 26);
    name[0] = L'0' + i % 10;
    name += std::to_wstring(i);
    store->setInt(text(name), i);
    expected.insert(name);
  }
  const std::vector<std::wstring> names = namesOf(store->getValueNames());
  // The count is compared first, because the set in the next check would hide a name listed twice.
  EXPECT_EQ(names.size(), expected.size());
  EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()), expected);

  open(kKey + L"\\sub one", kReadWrite);
  // Makes "below" one level further down; the listing must show direct children only, so it
  // appears in the listing of "sub two" and not in that of the parent.
  open(kKey + L"\\sub two\\below", kReadWrite);
  EXPECT_EQ(namesOf(store->getSubStoreNames()),
            (std::vector<std::wstring>{L"sub one", L"sub two"}));
  EXPECT_TRUE(store->hasKey(String(L"sub two")));
  P<quon::IValueStore> sub = store->openSubStore(String(L"sub two"), kRead);
  ASSERT_TRUE(sub);
  EXPECT_EQ(namesOf(sub->getSubStoreNames()), std::vector<std::wstring>{L"below"});
}

TEST(CRegistryValueStoreTest, DeletingValuesAndSubStoresWithTheirKeys) {
  const std::wstring kKey = testKey();
  ScopedRegistryKey scope(HKEY_CURRENT_USER, kKey);
  P<CRegistryValueStore> store = open(kKey, kReadWrite);
  store->setInt(String(L"n"), 1);
  EXPECT_TRUE(store->hasValue(String(L"n")));
  store->deleteValue(String(L"n"));
  EXPECT_FALSE(store->hasValue(String(L"n")));
  // A second delete of the same name throws, so callers cannot treat deleteValue as "make sure it
  // is gone".
  EXPECT_THROW(store->deleteValue(String(L"n")), quon::CFileNotFoundError);
  // RegDeleteKeyW refuses a key that has subkeys, so the tree has both nested and sibling keys
  // plus a value to show that deleteSubStore removes everything below.
  open(kKey + L"\\tree\\a\\b", kReadWrite)->setInt(String(L"deep"), 1);
  open(kKey + L"\\tree\\c", kReadWrite);
  store->deleteSubStore(String(L"tree"));
  EXPECT_FALSE(store->hasKey(String(L"tree")));
  EXPECT_TRUE(namesOf(store->getSubStoreNames()).empty());
}

}  // namespace
