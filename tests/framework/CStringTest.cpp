#include "framework/CString.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/CStringPrinter.h"

namespace {

// Makes |locale| the calling thread's while the object lives.
class ScopedThreadLocale {
 public:
  explicit ScopedThreadLocale(LCID locale)
      : previous_(GetThreadLocale()), changed_(SetThreadLocale(locale) != FALSE) {}
  ~ScopedThreadLocale() {
    if (changed_) SetThreadLocale(previous_);
  }
  ScopedThreadLocale(const ScopedThreadLocale&) = delete;
  ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

  bool changed() const { return changed_; }

 private:
  const LCID previous_;
  const bool changed_;
};

TEST(FrameworkCStringTest, NarrowTextIsConvertedWithTheAnsiCodePage) {
  // The thread's code page becomes Russian's, 1251, whatever the prefix's
  // locale: it puts Cyrillic where Latin-1 has accented letters, so that a
  // conversion with any other code page gives other text.
  ScopedThreadLocale russian(
      MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), SORT_DEFAULT));
  ASSERT_TRUE(russian.changed());
  const wchar_t wide[] = L"\u043a\u0430\u0444\u0435";
  char narrow[16] = {};
  BOOL lossy = FALSE;
  ASSERT_GT(
      WideCharToMultiByte(CP_THREAD_ACP, 0, wide, -1, narrow, sizeof(narrow), nullptr, &lossy), 0);
  ASSERT_FALSE(lossy);
  ASSERT_EQ(static_cast<unsigned char>(narrow[0]), 0xEAu) << "the thread's code page is not 1251";
  EXPECT_EQ(CString(narrow), wide);
  CString assigned;
  assigned = narrow;
  EXPECT_EQ(assigned, wide);
  EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_TRUE(CString("").IsEmpty());
}

TEST(FrameworkCStringTest, Replace) {
  struct Case {
    const wchar_t* text;
    const wchar_t* old;
    const wchar_t* replacement;
    const wchar_t* expected;
    int count;
  };
  const Case cases[] = {
      {L"Problem Report %APPNAME%", L"%APPNAME%", L"Restorix", L"Problem Report Restorix", 1},
      {L"%A%%A%", L"%A%", L"x", L"xx", 2},
      {L"aaa", L"a", L"aa", L"aaaaaa", 3},  // the replacement is not searched again
      {L"abc", L"x", L"y", L"abc", 0},
      {L"abc", L"", L"y", L"abc", 0},
      {L"abc", L"b", L"", L"ac", 1},
  };
  for (const Case& c : cases) {
    CString text = c.text;
    EXPECT_EQ(text.Replace(c.old, c.replacement), c.count) << "case: " << c.text << " / " << c.old;
    EXPECT_EQ(text, CString(c.expected)) << "case: " << c.text << " / " << c.old;
  }
}

TEST(FrameworkCStringTest, TrimRemovesWhiteSpaceAtBothEndsOnly) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"  a b  ", L"a b"}, {L"\t\r\na\r", L"a"}, {L"   ", L""}, {L"", L""}, {L"x", L"x"},
  };
  for (const Case& c : cases) {
    CString text = c.text;
    EXPECT_EQ(text.Trim(), CString(c.expected)) << "case: [" << c.text << "]";
  }
}

TEST(FrameworkCStringTest, BufferSizingForReadsIntoIt) {
  CString text = L"abcdef";
  wchar_t* buffer = text.GetBuffer(12);
  for (int i = 6; i <= 12; ++i) EXPECT_EQ(buffer[i], L'\0') << "index " << i;
  buffer[0] = L'x';
  buffer[2] = L'\0';
  text.ReleaseBuffer();
  EXPECT_EQ(text, CString(L"xb"));

  buffer = text.GetBuffer(4);
  wcscpy(buffer, L"wxyz");
  text.ReleaseBuffer(3);
  EXPECT_EQ(text, CString(L"wxy"));
}

TEST(FrameworkCStringTest, ComparisonAndSearch) {
  const CString text = L"-DataCD";
  EXPECT_EQ(text.CompareNoCase(L"-datacd"), 0);
  EXPECT_NE(text.Compare(L"-datacd"), 0);
  EXPECT_TRUE(text == L"-DataCD");
  EXPECT_TRUE(text != L"-datacd");
  EXPECT_EQ(text.Find(L'a'), 2);
  EXPECT_EQ(text.Find(L'a', 3), 4);
  EXPECT_EQ(text.Find(L'z'), -1);
  EXPECT_EQ(text.Find(L"CD"), 5);
  EXPECT_EQ(text.Mid(1, 4), CString(L"Data"));
  EXPECT_EQ(text.Mid(5, 100), CString(L"CD"));
  EXPECT_EQ(text.Mid(9), CString(L""));
  EXPECT_EQ(L"x" + text + L"y", CString(L"x-DataCDy"));
}

}  // namespace
