#include "quon/core/ErrorText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::wide;

const wchar_t kDeleteText[] = L"Error deleting the file '%FILE%' (%MSG%).";

TEST(ErrorTextTest, FillPlaceholdersReadsOnlyTheTextAsGiven) {
  struct Case {
    const char* name;
    const wchar_t* text;
    String file;
    String message;
    std::wstring expected;
  } cases[] = {
      {"every occurrence", L"%FILE% and %FILE%", L"a", L"m", L"a and a"},
      {"a %MSG% value that holds %FILE%", kDeleteText, L"C:\\d\\x.txt", L"busy %FILE%",
       L"Error deleting the file 'C:\\d\\x.txt' (busy %FILE%)."},
      {"a %FILE% value that holds %MSG%", kDeleteText, L"C:\\d\\%MSG%.txt", L"busy",
       L"Error deleting the file 'C:\\d\\%MSG%.txt' (busy)."},
      {"a value that holds its own placeholder", L"'%FILE%' '%FILE%'", L"%FILE%.txt", L"",
       L"'%FILE%.txt' '%FILE%.txt'"},
      {"placeholders in either order", L"(%MSG%) '%FILE%'", L"%MSG%", L"%FILE%",
       L"(%FILE%) '%MSG%'"},
      {"other percent signs stay", L"100% of %X% and %%FILE%%", L"f", L"", L"100% of %X% and %f%"},
      {"an empty value", L"[%FILE%]", L"", L"", L"[]"},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(c.expected,
              wide(fillPlaceholders(String(c.text), {{L"%FILE%", c.file}, {L"%MSG%", c.message}})));
  }
  EXPECT_GT(ran, 0);
}

TEST(ErrorTextTest, ATextWithoutPlaceholdersIsGivenBackItself) {
  const String text(L"no placeholder, 100%");
  EXPECT_EQ(text.get(), fillPlaceholders(text, {{L"%FILE%", String(L"f")}}).get());
  EXPECT_TRUE(fillPlaceholders(String(), {{L"%FILE%", String(L"f")}})->isNull());
  EXPECT_TRUE(holdsPlaceholder(String(L"at %FILE%."), L"%FILE%"));
  EXPECT_FALSE(holdsPlaceholder(String(L"at %FILE."), L"%FILE%"));
  EXPECT_FALSE(holdsPlaceholder(String(), L"%FILE%"));
}

}  // namespace
}  // namespace quon
