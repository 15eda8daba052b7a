#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/DotNet4.h"
#include "tests/launcher/TestApp.h"
#include "tests/support/Files.h"
#include "tests/support/Registry.h"

namespace {

using launcher_test::restoreSettings;
using launcher_test::TestApp;
using testing_support::ScopedRegistryKey;
using testing_support::utf16Bytes;

// Settings whose product key, SOFTWARE\ followed by |registryKey|, no other
// test uses: tests run in parallel.
ProductSettings settingsWithKey(const char* registryKey) {
  ProductSettings settings = restoreSettings();
  settings.registryKey = registryKey;
  return settings;
}

// How a test stores one value.
enum class Stored { kNone, kString, kExpandString, kDword, kUnterminated };

void store(ScopedRegistryKey& key, const wchar_t* name, Stored how, const std::wstring& text) {
  switch (how) {
    case Stored::kNone:
      break;
    case Stored::kString:
      ASSERT_TRUE(key.setString(name, text));
      break;
    case Stored::kExpandString:
      ASSERT_TRUE(key.setString(name, text, REG_EXPAND_SZ));
      break;
    case Stored::kDword:
      ASSERT_TRUE(key.setDword(name, 7));
      break;
    case Stored::kUnterminated:
      ASSERT_TRUE(key.setRaw(name, utf16Bytes(text), REG_SZ));
      break;
  }
}

TEST(ReadRegistryStringTest, ValuesOfEachKind) {
  struct Case {
    const char* name;
    Stored how;
    const wchar_t* stored;
    bool read;
    const wchar_t* value;  // null: not checked
  };
  const Case cases[] = {
      {"string", Stored::kString, L"11.2", true, L"11.2"},
      {"empty string", Stored::kString, L"", true, L""},
      {"string without its terminating zero", Stored::kUnterminated, L"abc", true, L"abc"},
      {"expandable string", Stored::kExpandString, L"11.2", false, nullptr},
      {"number", Stored::kDword, L"", false, nullptr},
      {"missing", Stored::kNone, L"", false, nullptr},
  };
  const ProductSettings settings = settingsWithKey("QuonTests\\Value Kinds");
  for (const Case& c : cases) {
    ScopedRegistryKey key(HKEY_CURRENT_USER, L"SOFTWARE\\QuonTests\\Value Kinds");
    store(key, L"Version", c.how, c.stored);
    TestApp app(settings, L"");
    CString value = L"a longer text before";
    EXPECT_EQ(app.ReadRegistryString(HKEY_CURRENT_USER, L"", L"Version", value), c.read)
        << "case: " << c.name;
    if (c.value) {
      EXPECT_EQ(value, CString(c.value)) << "case: " << c.name;
    }
  }
}

TEST(ReadRegistryStringTest, SubKeyAndMissingKey) {
  const ProductSettings missing = settingsWithKey("QuonTests\\No Such Product");
  TestApp noKey(missing, L"");
  CString value = L"untouched";
  EXPECT_FALSE(noKey.ReadRegistryString(HKEY_CURRENT_USER, L"", L"Version", value));
  EXPECT_EQ(value, CString(L"untouched")) << "a key that cannot be opened leaves the output";

  const ProductSettings settings = settingsWithKey("QuonTests\\Sub Keys");
  ScopedRegistryKey product(HKEY_CURRENT_USER, L"SOFTWARE\\QuonTests\\Sub Keys");
  ScopedRegistryKey drives(HKEY_CURRENT_USER, L"SOFTWARE\\QuonTests\\Sub Keys\\drives");
  ASSERT_TRUE(drives.setString(L"Letter", L"E:"));
  TestApp app(settings, L"");
  EXPECT_TRUE(app.ReadRegistryString(HKEY_CURRENT_USER, L"drives", L"Letter", value));
  EXPECT_EQ(value, CString(L"E:"));
}

TEST(ReadSettingStringTest, CurrentUserThenLocalMachineThenDefault) {
  struct Case {
    const char* name;
    Stored user;
    Stored machine;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"both strings", Stored::kString, Stored::kString, L"user"},
      {"user expandable, machine string", Stored::kExpandString, Stored::kString, L"machine"},
      {"machine only", Stored::kNone, Stored::kString, L"machine"},
      {"user number, no machine value", Stored::kDword, Stored::kNone, L"11.0.5"},
      {"user expandable only", Stored::kExpandString, Stored::kNone, L"11.0.5"},
      {"neither", Stored::kNone, Stored::kNone, L"11.0.5"},
  };
  const ProductSettings settings = settingsWithKey("QuonTests\\Fall-backs");
  for (const Case& c : cases) {
    ScopedRegistryKey user(HKEY_CURRENT_USER, L"SOFTWARE\\QuonTests\\Fall-backs");
    ScopedRegistryKey machine(HKEY_LOCAL_MACHINE, L"SOFTWARE\\QuonTests\\Fall-backs");
    store(user, L"Version", c.user, L"user");
    store(machine, L"Version", c.machine, L"machine");
    TestApp app(settings, L"");
    EXPECT_EQ(app.ReadSettingString(L"", L"Version", L"11.0.5"), CString(c.expected))
        << "case: " << c.name;
  }
}

std::wstring repeated(const std::wstring& piece, int times) {
  std::wstring text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(IsRegistryVersionAtLeastTest, DottedVersions) {
  constexpr wchar_t kKey[] = L"SOFTWARE\\QuonTests\\Version Test";
  struct Case {
    const char* name;
    Stored how;
    std::wstring stored;
    bool atLeast;
  };
  const Case cases[] = {
      {"equal", Stored::kString, L"4.0.30319", true},
      {"equal with revision", Stored::kString, L"4.0.30319.0", true},
      {"older build", Stored::kString, L"4.0.30318.9", false},
      {"newer major alone", Stored::kString, L"5", true},
      {"newer minor", Stored::kString, L"4.1", true},
      {"older major", Stored::kString, L"3.9.99999.9", false},
      {"fifth piece ignored", Stored::kString, L"4.0.30319.0.7", true},
      {"text after digits", Stored::kString, L"4.0.30320beta", true},
      {"not a number", Stored::kString, L"x", false},
      {"empty", Stored::kString, L"", false},
      {"number, read as text", Stored::kDword, L"", false},
      {"type is not looked at", Stored::kExpandString, L"4.0.30319", true},
      {"without its terminating zero", Stored::kUnterminated, L"4.0.30319", true},
      {"filling the buffer without a zero", Stored::kUnterminated,
       L"4.0.30319.00" + repeated(L".0", 59), true},
      {"longer than the buffer", Stored::kString, L"4.0.30319." + std::wstring(200, L'1'), false},
      {"missing", Stored::kNone, L"", false},
  };
  for (const Case& c : cases) {
    ScopedRegistryKey key(HKEY_LOCAL_MACHINE, kKey);
    store(key, L"Version", c.how, c.stored);
    EXPECT_EQ(IsRegistryVersionAtLeast(kKey, L"Version", 4, 0, 30319, 0), c.atLeast)
        << "case: " << c.name;
  }
  EXPECT_FALSE(
      IsRegistryVersionAtLeast(L"SOFTWARE\\QuonTests\\No Such Key", L"Version", 0, 0, 0, 1))
      << "a missing key counts as 0.0.0.0";
  EXPECT_TRUE(IsRegistryVersionAtLeast(L"SOFTWARE\\QuonTests\\No Such Key", L"Version", 0, 0, 0, 0))
      << "0.0.0.0 is at least 0.0.0.0";
}

}  // namespace
