// The formatter: grammar, integer and string fields, errors; floating-point
// and character fields against msvcrt's _snprintf of the same field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/text/format/CStringFormat.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::narrow;
using testing_support::wide;

enum class Kind { STRING, SIGNED, UNSIGNED, REAL, CHAR };

// One pushed argument and the error text it must raise ("" for none).
struct Push {
  Kind kind;
  const wchar_t* text;
  std::int64_t integer;
  double real;
  const char* fails;
};

Push S(const wchar_t* text, const char* fails = "") { return {Kind::STRING, text, 0, 0, fails}; }
Push I(std::int64_t value, const char* fails = "") {
  return {Kind::SIGNED, nullptr, value, 0, fails};
}
Push U(std::uint64_t value, const char* fails = "") {
  return {Kind::UNSIGNED, nullptr, static_cast<std::int64_t>(value), 0, fails};
}
Push D(double value, const char* fails = "") { return {Kind::REAL, nullptr, 0, value, fails}; }
Push C(unsigned int codePoint, const char* fails = "") {
  return {Kind::CHAR, nullptr, codePoint, 0, fails};
}

const char kInvalid[] = "CStringFormat: invalid format string.";
const char kFlags[] = "CStringFormat: too many field flags specified.";
const char kWidth[] = "CStringFormat: expected integer value (field width).";
const char kPrecision[] = "CStringFormat: expected integer value (field precision).";
const char kMismatch[] = "CStringFormat: argument does not match the field's format specification.";
const char kNotAll[] = "CStringFormat: not all parameters have been pushed in yet.";

// Runs one push; the argument text of its CInvalidArgError, or "".
std::string push(CStringFormat& format, const Push& p) {
  try {
    switch (p.kind) {
      case Kind::STRING:
        format << String(p.text);
        break;
      case Kind::SIGNED:
        format.pushInt64(p.integer, true);
        break;
      case Kind::UNSIGNED:
        format.pushInt64(p.integer, false);
        break;
      case Kind::REAL:
        format.pushDouble(p.real);
        break;
      case Kind::CHAR:
        format.pushChar(static_cast<unsigned int>(p.integer));
        break;
    }
  } catch (const CInvalidArgError& error) {
    return narrow(error.getArgument());
  }
  return "";
}

struct FormatCase {
  const char* name;
  const wchar_t* format;
  std::vector<Push> pushes;
  // The result; "error" cases give the constructor's error text instead.
  const wchar_t* expected;
  const char* constructorFails;
};

const std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

const FormatCase kFormatCases[] = {
    // Text, "%%" and the grammar.
    {"no field", L"plain text", {}, L"plain text", ""},
    {"empty format", L"", {}, L"", ""},
    {"percent pair", L"%%", {}, L"%", ""},
    {"percent after text", L"100%%", {}, L"100%", ""},
    {"text between and after fields", L"a%db%sc", {I(1), S(L"x")}, L"a1bxc", ""},
    {"percent pairs around a field", L"%%%d%%", {I(5)}, L"%5%", ""},
    {"lone percent at the end", L"abc%", {}, nullptr, kInvalid},
    {"unknown conversion", L"%q", {}, nullptr, kInvalid},
    {"six flags", L"%-+ #00d", {}, nullptr, kFlags},
    {"five flags", L"%-+ #0d", {I(1)}, L"+1", ""},
    {"I64", L"%I64d", {I(-3)}, L"-3", ""},
    {"I without 64", L"%Id", {}, nullptr, kInvalid},
    {"I6 only", L"%I6d", {}, nullptr, kInvalid},
    {"length modifiers are ignored",
     L"%hhd %hd %ld %lld %Lf %jd %td %zu",
     {I(1), I(2), I(3), I(4), D(0.5), I(6), I(7), U(8)},
     L"1 2 3 4 0.500000 6 7 8",
     ""},
    {"upper-case S and C", L"%S%C", {S(L"s"), C('c')}, L"sc", ""},
    {"malformed second field raises at the push", L"%d%", {I(1, kInvalid)}, nullptr, ""},

    // Integer fields.
    {"width", L"%5d", {I(-42)}, L"  -42", ""},
    {"minus flag", L"%-5d", {I(42)}, L"42   ", ""},
    {"zero flag keeps the sign first", L"%05d", {I(-42)}, L"-0042", ""},
    {"plus flag", L"%+d", {I(7)}, L"+7", ""},
    {"space flag", L"% d", {I(7)}, L" 7", ""},
    {"plus wins over space", L"%+ d", {I(7)}, L"+7", ""},
    {"plus flag ignored for an unsigned push", L"%+d", {U(7)}, L"7", ""},
    {"plus flag ignored with u", L"%+u", {U(7)}, L"7", ""},
    {"signedness from the push, not the letter", L"%u", {I(-1)}, L"-1", ""},
    {"unsigned push of 32 bits", L"%d", {U(0xFFFFFFFFu)}, L"4294967295", ""},
    {"the same bits signed", L"%d", {I(-1)}, L"-1", ""},
    {"minimum 64-bit value", L"%d", {I(kMin64)}, L"-9223372036854775808", ""},
    {"maximum unsigned 64-bit value", L"%u", {U(~0ULL)}, L"18446744073709551615", ""},
    {"x of a negative push is unsigned", L"%x", {I(-1)}, L"ffffffffffffffff", ""},
    {"X upper case", L"%X", {U(0xABCDEFu)}, L"ABCDEF", ""},
    {"o", L"%o", {U(8)}, L"10", ""},
    {"hash x for 0", L"%#x", {U(0)}, L"0x0", ""},
    {"hash X", L"%#X", {U(255)}, L"0XFF", ""},
    {"hash o", L"%#o", {U(8)}, L"010", ""},
    {"hash o for 0", L"%#o", {U(0)}, L"00", ""},
    {"hash with zero padding", L"%#06x", {U(255)}, L"0x00ff", ""},
    {"hash ignored for decimal", L"%#d", {I(5)}, L"5", ""},
    {"precision 0 and value 0", L"[%.0d]", {I(0)}, L"[]", ""},
    {"dot alone is precision 0", L"[%.d]", {I(0)}, L"[]", ""},
    {"precision pads with zeros", L"%.3d", {I(-5)}, L"-005", ""},
    {"zero flag also with a precision", L"%08.3d", {I(5)}, L"00000005", ""},
    {"minus wins over zero", L"%-05d", {I(5)}, L"5    ", ""},
    {"pushed width", L"%*d", {I(4), I(7)}, L"   7", ""},
    {"negative pushed width is 0", L"%*d", {I(-4), I(7)}, L"7", ""},
    {"pushed precision", L"%.*d", {I(3), I(7)}, L"007", ""},
    {"pushed width and precision", L"%*.*d", {I(5), I(2), I(7)}, L"   07", ""},
    {"width from a character push", L"%*d", {C(3), I(1)}, L"  1", ""},
    {"character into an integer field", L"%d", {C(0x20AC)}, L"8364", ""},
    {"the format of unique names", L"%s%08X%s", {S(L"ab"), U(255), S(L"cd")}, L"ab000000FFcd", ""},

    // String fields.
    {"precision cuts", L"%.3s", {S(L"abcdef")}, L"abc", ""},
    {"width after the cut", L"%6.3s", {S(L"abcdef")}, L"   abc", ""},
    {"minus pads after", L"%-4s", {S(L"ab")}, L"ab  ", ""},
    {"zero flag pads with zeros", L"%04s", {S(L"ab")}, L"00ab", ""},
    {"precision counts code points", L"%.2s", {S(L"\U0001F600x\u00E9")}, L"\U0001F600x", ""},
    {"pushed string precision", L"%.*s", {I(1), S(L"xyz")}, L"x", ""},
    {"null string is empty", L"[%s]", {S(nullptr)}, L"[]", ""},
    {"character above ASCII", L"%c", {C(0xE9)}, L"\u00E9", ""},
    {"character beyond the BMP", L"%3c", {C(0x1F600)}, L"  \U0001F600", ""},
    {"character field from an integer push", L"%c", {I(0x263A)}, L"\u263A", ""},

    // Errors, and pushes after them.
    {"string into an integer field", L"%d", {S(L"x", kMismatch)}, nullptr, ""},
    {"integer into a string field", L"%s", {I(1, kMismatch)}, nullptr, ""},
    {"double into an integer field", L"%d", {D(1.0, kMismatch)}, nullptr, ""},
    {"double into a character field", L"%c", {D(1.0, kMismatch)}, nullptr, ""},
    {"string into a pending width", L"%*d", {S(L"x", kWidth)}, nullptr, ""},
    {"double into a pending width", L"%*d", {D(1.0, kWidth)}, nullptr, ""},
    {"string into a pending precision", L"%.*d", {S(L"x", kPrecision)}, nullptr, ""},
    {"a failed push leaves the field waiting", L"%d!", {S(L"x", kMismatch), I(5)}, L"5!", ""},
    {"a push after the last field", L"%d", {I(1), I(2, kMismatch)}, L"1", ""},
    {"a push without any field", L"text", {S(L"x", kMismatch)}, L"text", ""},
};

TEST(CStringFormatTest, FormatsAndRaisesAsTheTableSays) {
  int ran = 0;
  for (const FormatCase& c : kFormatCases) {
    CaseLabel label(c.name);
    ++ran;
    std::string constructorError;
    try {
      CStringFormat format{String(c.format)};
      for (const Push& p : c.pushes) EXPECT_EQ(push(format, p), p.fails);
      if (c.expected) {
        EXPECT_EQ(wide(format.getString()), c.expected);
        EXPECT_EQ(wide(format.toString()), c.expected) << "read twice";
      }
    } catch (const CInvalidArgError& error) {
      constructorError = narrow(error.getArgument());
    }
    EXPECT_EQ(constructorError, c.constructorFails);
  }
  EXPECT_GT(ran, 0);
}

TEST(CStringFormatTest, ReadingBeforeEveryPushRaisesInvalidState) {
  const wchar_t* const kWaiting[] = {L"%d", L"%*d", L"%.*s", L"a%sb"};
  int ran = 0;
  for (const wchar_t* format : kWaiting) {
    ++ran;
    CStringFormat pending{String(format)};
    try {
      pending.getString();
      ADD_FAILURE() << "no error for " << ::testing::PrintToString(std::wstring(format));
    } catch (const CInvalidObjectStateError& error) {
      EXPECT_NE(wide(error.getDescription()).find(L"not all parameters have been pushed in yet."),
                std::wstring::npos);
    }
  }
  EXPECT_GT(ran, 0);
  (void)kNotAll;
}

TEST(CStringFormatTest, ResultIsUTF16AndEscapesFromASurrogateValueToUTF8) {
  CStringFormat format{String(L"a%s")};
  format << String(L"b");
  EXPECT_EQ(format.getString()->getEncoding()->getName(), std::string("UTF-16"));

  // A UTF-8 string may hold a surrogate value, which UTF-16 cannot.
  const unsigned char surrogate[] = {0xED, 0xA0, 0x80, 0};
  String utf8 = CString::make(surrogate, 3, -1, true, getUTF8Encoding().get(), CString::COPY);
  CStringFormat mixed{String(L"x%sy")};
  mixed << utf8;
  String result = mixed.getString();
  EXPECT_EQ(result->getEncoding()->getName(), std::string("UTF-8"));
  EXPECT_EQ(testing_support::readAll(*result), (testing_support::CodePoints{'x', 0xD800, 'y'}));
}

// Floating-point and ASCII character fields are the run time's text.
struct RunTimeCase {
  const wchar_t* format;
  // What the test passes to _snprintf: the field's format with any pushed
  // width and precision written in.
  const char* spec;
  std::vector<Push> pushes;
  double value;
  bool isChar;
};

std::wstring runTime(const RunTimeCase& c) {
  char buffer[512];
  int n = c.isChar ? ::_snprintf(buffer, sizeof buffer, c.spec, static_cast<int>(c.value))
                   : ::_snprintf(buffer, sizeof buffer, c.spec, c.value);
  return std::wstring(buffer, buffer + n);
}

const double kInf = std::numeric_limits<double>::infinity();

const RunTimeCase kRunTimeCases[] = {
    {L"%e", "%e", {D(1.0)}, 1.0, false},
    {L"%E", "%E", {D(12345.678)}, 12345.678, false},
    {L"%f", "%f", {D(kInf)}, kInf, false},
    {L"%f", "%f", {D(-kInf)}, -kInf, false},
    {L"%.0f", "%.0f", {D(2.5)}, 2.5, false},
    {L"%g", "%g", {D(0.0001234)}, 0.0001234, false},
    {L"%G", "%G", {D(1e100)}, 1e100, false},
    {L"%+010.3f", "%+010.3f", {D(3.14159)}, 3.14159, false},
    {L"%#.0e", "%#.0e", {D(5.0)}, 5.0, false},
    {L"%-8.2f|", "%-8.2f|", {D(1.5)}, 1.5, false},
    {L"%*.*f", "%12.4f", {I(12), I(4), D(-1.0 / 3)}, -1.0 / 3, false},
    {L"%f", "%f", {I(-3)}, -3.0, false},
    {L"%f", "%f", {U(~0ULL)}, 18446744073709551615.0, false},
    {L"%f", "%f", {D(1e300)}, 1e300, false},
    {L"%c", "%c", {C('A')}, 'A', true},
    {L"%3c", "%3c", {C('A')}, 'A', true},
    {L"%-3c|", "%-3c|", {C('A')}, 'A', true},
    {L"%05c", "%05c", {C('A')}, 'A', true},
    {L"%*c", "%4c", {I(4), C('z')}, 'z', true},
    {L"%c", "%c", {I('q')}, 'q', true},
};

TEST(CStringFormatTest, FloatingAndCharacterFieldsMatchTheRunTime) {
  int ran = 0;
  for (const RunTimeCase& c : kRunTimeCases) {
    CaseLabel label(c.spec);
    ++ran;
    CStringFormat format{String(c.format)};
    for (const Push& p : c.pushes) ASSERT_EQ(push(format, p), "");
    EXPECT_EQ(wide(format.getString()), runTime(c));
  }
  EXPECT_GT(ran, 0);
}

TEST(CStringFormatTest, HugeWidthFailsTheAllocationInsteadOfWriting) {
  const wchar_t* const kFormats[] = {L"%2147483647f", L"%.2147483647f", L"%2147483647c",
                                     L"%2147483647d", L"%2147483647s"};
  int ran = 0;
  for (const wchar_t* text : kFormats) {
    ++ran;
    CStringFormat format{String(text)};
    const wchar_t c = text[std::wcslen(text) - 1];
    auto pushOne = [&] {
      if (c == L'f')
        format.pushDouble(1.0);
      else if (c == L'c')
        format.pushChar('A');
      else if (c == L'd')
        format.pushInt64(1, true);
      else
        format << String(L"x");
    };
    EXPECT_THROW(pushOne(), std::bad_alloc) << ::testing::PrintToString(std::wstring(text));
  }
  EXPECT_GT(ran, 0);
}

// What a format makes of its pushes: the text, or the error raised.
std::wstring outcomeOf(const std::wstring& text, const std::vector<Push>& pushes) {
  try {
    CStringFormat format{String(text.c_str())};
    for (const Push& p : pushes) {
      const std::string failed = push(format, p);
      if (!failed.empty()) return L"raises " + std::wstring(failed.begin(), failed.end());
    }
    return wide(format.getString());
  } catch (const std::bad_alloc&) {
    return L"raises std::bad_alloc";
  }
}

// A pushed "*" count above 2^31 - 1 is taken as the same count written in
// digits would be.
TEST(CStringFormatTest, APushedCountAboveTheIntRangeActsAsTheWrittenCount) {
  struct Field {
    const char* name;
    const wchar_t* before;  // the format up to the count
    const wchar_t* after;   // and after it
    Push argument;
  } fields[] = {
      {"integer width", L"%", L"d", I(1)},
      {"integer precision", L"%.", L"d", I(1)},
      {"string width", L"%", L"s", S(L"x")},
      {"string precision", L"%.", L"s", S(L"x")},
      {"floating-point width", L"%", L"f", D(1.0)},
      {"floating-point precision", L"%.", L"f", D(1.0)},
      {"character width", L"%", L"c", C('A')},
  };
  // The largest unsigned count, pushed signed, is -1: a negative count is 0.
  const std::uint64_t kCounts[] = {1ULL << 31, (1ULL << 32) + 3, 1ULL << 40, ~0ULL >> 1, ~0ULL};
  int ran = 0;
  for (const Field& field : fields) {
    for (std::uint64_t count : kCounts) {
      for (Kind kind : {Kind::SIGNED, Kind::UNSIGNED}) {
        if (count == ~0ULL && kind == Kind::SIGNED) continue;
        const std::wstring digits = std::to_wstring(count);
        CaseLabel label(std::string(field.name) + " " + std::string(digits.begin(), digits.end()) +
                        (kind == Kind::SIGNED ? " signed" : " unsigned"));
        ++ran;
        const Push pushed = {kind, nullptr, static_cast<std::int64_t>(count), 0, ""};
        EXPECT_EQ(
            outcomeOf(field.before + std::wstring(L"*") + field.after, {pushed, field.argument}),
            outcomeOf(field.before + digits + field.after, {field.argument}));
      }
    }
  }
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace quon
