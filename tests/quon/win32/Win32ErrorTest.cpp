#include <gtest/gtest.h>

#include <string>

#include "quon/core/CError.h"
#include "quon/text/String.h"
#include "quon/win32/Win32Error.h"
#include "tests/quon/text/TextTestSupport.h"

namespace {

using quon::CError;
using quon::String;
using quon::testing::wide;
using quon::win32::getSystemErrorText;
using quon::win32::throwWin32Error;

TEST(Win32Error, OtherCodesRaiseCErrorWithTheSystemText) {
  const std::wstring accessDenied = wide(getSystemErrorText(5));
  ASSERT_FALSE(accessDenied.empty());
  struct Case {
    const char* name;
    unsigned code;
    String text;
    std::wstring description;
  };
  const Case cases[] = {
      {"null text", 5, String(), accessDenied},
      {"every placeholder", 5, String("a (%ERRORDESC%) b %ERRORDESC%"),
       L"a (" + accessDenied + L") b " + accessDenied},
      {"code without text", 0x12345678, String("x (%ERRORDESC%)"), L"x ()"},
  };
  for (const Case& c : cases) {
    try {
      throwWin32Error(c.code, c.text, nullptr);
    } catch (const CError& error) {
      EXPECT_EQ(wide(error.getDescription()), c.description) << c.name;
      EXPECT_EQ(wide(error.getName()), L"Error") << c.name << ": the default name";
      continue;
    }
    ADD_FAILURE() << c.name << ": nothing raised";
  }
}

TEST(Win32Error, SystemTextLosesItsLineBreakAndKeepsItsInserts) {
  const std::wstring accessDenied = wide(getSystemErrorText(5));
  ASSERT_FALSE(accessDenied.empty());
  EXPECT_NE(accessDenied.back(), L'\n');
  EXPECT_NE(accessDenied.back(), L'\r');
  // "%1 is not a valid Win32 application.": its insert stays as written.
  EXPECT_NE(wide(getSystemErrorText(193)).find(L"%1"), std::wstring::npos);
  EXPECT_EQ(wide(getSystemErrorText(0x12345678)), L"");
}

}  // namespace
