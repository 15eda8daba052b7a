#include "quon/win32/internal/WideText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "quon/text/Encodings.h"
#include "quon/text/String.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

using testing_support::CaseLabel;
using testing_support::makeString;
using testing_support::wide;

// How a WideText is to hold its text.
enum class Held { kBorrowed, kCopied, kNone };

TEST(WideTextTest, BorrowsWhatWindowsCanReadAndCopiesTheRest) {
  struct Case {
    const char* name;
    std::function<String()> make;
    WideTextEnd end;
    Held held;
    std::wstring units;
  };
  const Case cases[] = {
      {"zero-terminated UTF-16", [] { return String::copyWide(L"abc"); },
       WideTextEnd::kZeroTerminated, Held::kBorrowed, L"abc"},
      {"UTF-16 substring, zero needed", [] { return String::copyWide(L"abcdef").substring(1, 3); },
       WideTextEnd::kZeroTerminated, Held::kCopied, L"bc"},
      {"UTF-16 substring, counted", [] { return String::copyWide(L"abcdef").substring(1, 3); },
       WideTextEnd::kCounted, Held::kBorrowed, L"bc"},
      {"Latin-1", [] { return String("abc"); }, WideTextEnd::kZeroTerminated, Held::kCopied,
       L"abc"},
      {"Latin-1, counted", [] { return String("abc"); }, WideTextEnd::kCounted, Held::kCopied,
       L"abc"},
      {"UTF-8 beyond the first plane",
       [] {
         return String(
             makeString(getUTF8Encoding().get(), testing_support::CodePoints{0x20AC, 0x10000}));
       },
       WideTextEnd::kZeroTerminated, Held::kCopied, L"\x20AC\xD800\xDC00"},
      {"a zero inside", [] { return String::copyWideChars(L"a\0b", 3); },
       WideTextEnd::kZeroTerminated, Held::kBorrowed, std::wstring(L"a\0b", 3)},
      {"empty", [] { return String::empty(); }, WideTextEnd::kZeroTerminated, Held::kCopied, L""},
      {"UTF-8 null", [] { return String(); }, WideTextEnd::kZeroTerminated, Held::kNone, L""},
      {"UTF-16 null", [] { return String(static_cast<const wchar_t*>(nullptr)); },
       WideTextEnd::kCounted, Held::kNone, L""},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const String text = c.make();
    const WideText units(text, c.end);
    EXPECT_EQ(units.toWString(), c.units);
    EXPECT_EQ(units.length(), static_cast<int>(c.units.size()));
    switch (c.held) {
      case Held::kBorrowed:
        EXPECT_EQ(static_cast<const void*>(units.get()), text->getData());
        break;
      case Held::kCopied:
        ASSERT_NE(units.get(), nullptr);
        EXPECT_NE(static_cast<const void*>(units.get()), text->getData());
        EXPECT_EQ(units.get()[units.length()], L'\0');
        break;
      case Held::kNone:
        EXPECT_EQ(units.get(), nullptr);
        break;
    }
  }
}

TEST(WideTextTest, KeepsItsUnitsAfterTheStringWent) {
  const WideText units(String::copyWide(L"kept").substring(0, 4));
  const String other = String::copyWide(L"other text over the same heap");
  EXPECT_EQ(std::wstring(units.get()), L"kept");
  EXPECT_EQ(wide(other), L"other text over the same heap");
}

TEST(WideTextTest, FromWideCopiesTheUnitsItIsGiven) {
  struct Case {
    const char* name;
    const wchar_t* units;
    int count;
    std::wstring text;
  };
  const wchar_t buffer[] = L"ab\0cd";
  const Case cases[] = {
      {"counted, a zero inside", buffer, 4, std::wstring(L"ab\0c", 4)},
      {"up to the zero", buffer, -1, L"ab"},
      {"none", buffer, 0, L""},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const String text = fromWide(c.units, c.count);
    EXPECT_FALSE(text->isNull());
    EXPECT_EQ(wide(text), c.text);
    EXPECT_NE(text->getData(), static_cast<const void*>(c.units));
  }
  EXPECT_TRUE(fromWide(nullptr, 3)->isNull());
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
