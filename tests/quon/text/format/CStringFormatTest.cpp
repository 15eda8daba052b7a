// The formatter: grammar, integer and string fields, errors; floating-point
// and character fields against msvcrt's _snprintf of the same field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <new>
#include <sstream>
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

enum class Kind { kString, kSigned, kUnsigned, kReal, kChar };

// One pushed argument and the error text it must raise ("" for none).
struct Push {
  // Decides which of the value fields push() reads; the helpers below fill the others with zero or
  // null.
  Kind kind;
  // May be null: S(nullptr) stands for pushing a null String, which the formatter writes as empty
  // text.
  const wchar_t* text;
  // Holds signed, unsigned and character values alike. U(~0ULL) is stored as the bit pattern of
  // -1, and the kind restores the meaning at the push.
  std::int64_t integer;
  double real;
  // Compared with the whole error text, so a push that must succeed is checked as strictly as one
  // that must fail.
  const char* fails;
};

Push str(const wchar_t* text, const char* fails = "") { return {Kind::kString, text, 0, 0, fails}; }
Push sint(std::int64_t value, const char* fails = "") {
  return {Kind::kSigned, nullptr, value, 0, fails};
}
Push uint(std::uint64_t value, const char* fails = "") {
  return {Kind::kUnsigned, nullptr, static_cast<std::int64_t>(value), 0, fails};
}
Push real(double value, const char* fails = "") { return {Kind::kReal, nullptr, 0, value, fails}; }
Push chr(unsigned int codePoint, const char* fails = "") {
  return {Kind::kChar, nullptr, codePoint, 0, fails};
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
      case Kind::kString:
        format << String(p.text);
        break;
      case Kind::kSigned:
        format.pushInt64(p.integer, true);
        break;
      case Kind::kUnsigned:
        format.pushInt64(p.integer, false);
        break;
      case Kind::kReal:
        format.pushDouble(p.real);
        break;
      case Kind::kChar:
        format.pushChar(static_cast<unsigned int>(p.integer));
        break;
    }
  } catch (const CInvalidArgError& error) {
    return narrow(error.getArgument());
  }
  return "";
}

// One formatter's life: construct it from the format, apply the pushes in order, then read the
// result.
struct FormatCase {
  const char* name;
  const wchar_t* format;
  // In the order the format asks for them: a pushed width comes first, then a pushed precision,
  // then the value. "%*.*d" with 5, 2, 7 makes "07" and pads it to "   07".
  std::vector<Push> pushes;
  // The result; "error" cases give the constructor's error text instead.
  const wchar_t* expected;
  // Empty when construction must succeed, even if a later push fails.
  const char* constructorFails;
};

// Taken from numeric_limits because 9223372036854775808 does not fit a signed 64-bit literal, so
// the minimum cannot be written as a minus sign before it.
const std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

const FormatCase kFormatCases[] = {
    // Text, "%%" and the grammar.
    {"no field", L"plain text", {}, L"plain text", ""},
    {"empty format", L"", {}, L"", ""},
    {"percent pair", L"%%", {}, L"%", ""},
    {"percent after text", L"100%%", {}, L"100%", ""},
    {"text between and after fields", L"a%db%sc", {sint(1), str(L"x")}, L"a1bxc", ""},
    {"percent pairs around a field", L"%%%d%%", {sint(5)}, L"%5%", ""},
    {"lone percent at the end", L"abc%", {}, nullptr, kInvalid},
    {"unknown conversion", L"%q", {}, nullptr, kInvalid},
    {"six flags", L"%-+ #00d", {}, nullptr, kFlags},
    {"five flags", L"%-+ #0d", {sint(1)}, L"+1", ""},
    {"I64", L"%I64d", {sint(-3)}, L"-3", ""},
    {"I without 64", L"%Id", {}, nullptr, kInvalid},
    {"I6 only", L"%I6d", {}, nullptr, kInvalid},
    {"length modifiers are ignored",
     L"%hhd %hd %ld %lld %Lf %jd %td %zu",
     {sint(1), sint(2), sint(3), sint(4), real(0.5), sint(6), sint(7), uint(8)},
     L"1 2 3 4 0.500000 6 7 8",
     ""},
    {"upper-case S and C", L"%S%C", {str(L"s"), chr('c')}, L"sc", ""},
    {"malformed second field raises at the push", L"%d%", {sint(1, kInvalid)}, nullptr, ""},

    // Integer fields.
    {"width", L"%5d", {sint(-42)}, L"  -42", ""},
    {"minus flag", L"%-5d", {sint(42)}, L"42   ", ""},
    {"zero flag keeps the sign first", L"%05d", {sint(-42)}, L"-0042", ""},
    {"plus flag", L"%+d", {sint(7)}, L"+7", ""},
    {"space flag", L"% d", {sint(7)}, L" 7", ""},
    {"plus wins over space", L"%+ d", {sint(7)}, L"+7", ""},
    {"plus flag ignored for an unsigned push", L"%+d", {uint(7)}, L"7", ""},
    {"plus flag ignored with u", L"%+u", {uint(7)}, L"7", ""},
    {"signedness from the push, not the letter", L"%u", {sint(-1)}, L"-1", ""},
    {"unsigned push of 32 bits", L"%d", {uint(0xFFFFFFFFu)}, L"4294967295", ""},
    {"the same bits signed", L"%d", {sint(-1)}, L"-1", ""},
    {"minimum 64-bit value", L"%d", {sint(kMin64)}, L"-9223372036854775808", ""},
    {"maximum unsigned 64-bit value", L"%u", {uint(~0ULL)}, L"18446744073709551615", ""},
    {"x of a negative push is unsigned", L"%x", {sint(-1)}, L"ffffffffffffffff", ""},
    {"X upper case", L"%X", {uint(0xABCDEFu)}, L"ABCDEF", ""},
    {"o", L"%o", {uint(8)}, L"10", ""},
    {"hash x for 0", L"%#x", {uint(0)}, L"0x0", ""},
    {"hash X", L"%#X", {uint(255)}, L"0XFF", ""},
    {"hash o", L"%#o", {uint(8)}, L"010", ""},
    {"hash o for 0", L"%#o", {uint(0)}, L"00", ""},
    {"hash with zero padding", L"%#06x", {uint(255)}, L"0x00ff", ""},
    {"hash ignored for decimal", L"%#d", {sint(5)}, L"5", ""},
    {"precision 0 and value 0", L"[%.0d]", {sint(0)}, L"[]", ""},
    {"dot alone is precision 0", L"[%.d]", {sint(0)}, L"[]", ""},
    {"precision pads with zeros", L"%.3d", {sint(-5)}, L"-005", ""},
    {"zero flag also with a precision", L"%08.3d", {sint(5)}, L"00000005", ""},
    {"minus wins over zero", L"%-05d", {sint(5)}, L"5    ", ""},
    {"pushed width", L"%*d", {sint(4), sint(7)}, L"   7", ""},
    {"negative pushed width is 0", L"%*d", {sint(-4), sint(7)}, L"7", ""},
    {"pushed precision", L"%.*d", {sint(3), sint(7)}, L"007", ""},
    {"pushed width and precision", L"%*.*d", {sint(5), sint(2), sint(7)}, L"   07", ""},
    {"width from a character push", L"%*d", {chr(3), sint(1)}, L"  1", ""},
    {"character into an integer field", L"%d", {chr(0x20AC)}, L"8364", ""},
    {"the format of unique names",
     L"%s%08X%s",
     {str(L"ab"), uint(255), str(L"cd")},
     L"ab000000FFcd",
     ""},

    // String fields.
    {"precision cuts", L"%.3s", {str(L"abcdef")}, L"abc", ""},
    {"width after the cut", L"%6.3s", {str(L"abcdef")}, L"   abc", ""},
    {"minus pads after", L"%-4s", {str(L"ab")}, L"ab  ", ""},
    {"zero flag pads with zeros", L"%04s", {str(L"ab")}, L"00ab", ""},
    {"precision counts code points", L"%.2s", {str(L"\U0001F600x\u00E9")}, L"\U0001F600x", ""},
    {"pushed string precision", L"%.*s", {sint(1), str(L"xyz")}, L"x", ""},
    {"null string is empty", L"[%s]", {str(nullptr)}, L"[]", ""},
    {"character above ASCII", L"%c", {chr(0xE9)}, L"\u00E9", ""},
    {"character beyond the BMP", L"%3c", {chr(0x1F600)}, L"  \U0001F600", ""},
    {"character field from an integer push", L"%c", {sint(0x263A)}, L"\u263A", ""},

    // Errors, and pushes after them.
    {"string into an integer field", L"%d", {str(L"x", kMismatch)}, nullptr, ""},
    {"integer into a string field", L"%s", {sint(1, kMismatch)}, nullptr, ""},
    {"double into an integer field", L"%d", {real(1.0, kMismatch)}, nullptr, ""},
    {"double into a character field", L"%c", {real(1.0, kMismatch)}, nullptr, ""},
    {"string into a pending width", L"%*d", {str(L"x", kWidth)}, nullptr, ""},
    {"double into a pending width", L"%*d", {real(1.0, kWidth)}, nullptr, ""},
    {"string into a pending precision", L"%.*d", {str(L"x", kPrecision)}, nullptr, ""},
    {"a failed push leaves the field waiting", L"%d!", {str(L"x", kMismatch), sint(5)}, L"5!", ""},
    {"a push after the last field", L"%d", {sint(1), sint(2, kMismatch)}, L"1", ""},
    {"a push without any field", L"text", {str(L"x", kMismatch)}, L"text", ""},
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

// Values on both sides of every power of ten and of two, where digit loops
// carry, split into chunks or change width.
std::vector<std::uint64_t> magnitudeEdges() {
  std::vector<std::uint64_t> values;
  std::uint64_t ten = 1;
  for (int k = 0; k <= 19; ++k, ten *= 10) values.insert(values.end(), {ten - 1, ten, ten + 1});
  for (int k = 0; k < 64; ++k) {
    const std::uint64_t two = std::uint64_t{1} << k;
    values.insert(values.end(), {two - 1, two, two + 1});
  }
  values.push_back(~std::uint64_t{0});
  values.push_back(12345678901234567890u);
  return values;
}

// |value| through the standard library's stream in |base| (8, 10 or 16).
std::wstring streamed(std::uint64_t value, std::ios_base& (*base)(std::ios_base&),
                      bool negative = false) {
  std::wostringstream out;
  out << base << value;
  return (negative ? L"-" : L"") + out.str();
}

TEST(CStringFormatTest, IntegersOfEveryMagnitudeMatchTheStandardLibrary) {
  struct Case {
    const char* name;
    const wchar_t* format;
    bool isSigned;
    std::wstring (*expected)(std::uint64_t);
  } cases[] = {
      {"unsigned decimal", L"%u", false, [](std::uint64_t v) { return streamed(v, std::dec); }},
      {"negative decimal", L"%d", true,
       [](std::uint64_t v) { return streamed(v, std::dec, v != 0); }},
      {"lower-case hexadecimal", L"%x", false,
       [](std::uint64_t v) { return streamed(v, std::hex); }},
      {"octal", L"%o", false, [](std::uint64_t v) { return streamed(v, std::oct); }},
  };
  const std::vector<std::uint64_t> values = magnitudeEdges();
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    for (std::uint64_t value : values) {
      // The negative case pushes -value, whose magnitude is value.
      if (c.isSigned && value > (std::uint64_t{1} << 63)) continue;
      ++ran;
      CStringFormat format{String(c.format)};
      format.pushInt64(static_cast<std::int64_t>(c.isSigned ? 0 - value : value), c.isSigned);
      EXPECT_EQ(wide(format.getString()), c.expected(value)) << value;
    }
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
  String utf8 = CString::make(surrogate, 3, -1, true, getUTF8Encoding().get(), CString::kCopy);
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
  // Width and precision pushes come before the value here, while spec has them written in: "%*.*f"
  // with 12 and 4 is matched against "%12.4f".
  std::vector<Push> pushes;
  // Repeats the last push as a double, the type that _snprintf expects for the floating-point
  // fields. Character codes are exact in a double and are cast back to int.
  double value;
  // Selects the type of the variable argument. "%c" reads an int and the other conversions a
  // double; passing the wrong one would be undefined behaviour.
  bool isChar;
};

std::wstring runTime(const RunTimeCase& c) {
  // Must hold the longest text in the table. "%f" of 1e300 has 301 digits, the point and six
  // decimals, 308 characters in all.
  char buffer[512];
  int n = c.isChar ? ::_snprintf(buffer, sizeof buffer, c.spec, static_cast<int>(c.value))
                   : ::_snprintf(buffer, sizeof buffer, c.spec, c.value);
  // Uses the returned count instead of looking for a closing zero. The text must therefore fit the
  // buffer, since _snprintf returns a negative value when it does not.
  return std::wstring(buffer, buffer + n);
}

// The expected spelling of infinity is whatever the run time writes, so none is fixed in the test.
const double kInf = std::numeric_limits<double>::infinity();

const RunTimeCase kRunTimeCases[] = {
    {L"%e", "%e", {real(1.0)}, 1.0, false},
    {L"%E", "%E", {real(12345.678)}, 12345.678, false},
    {L"%f", "%f", {real(kInf)}, kInf, false},
    {L"%f", "%f", {real(-kInf)}, -kInf, false},
    {L"%.0f", "%.0f", {real(2.5)}, 2.5, false},
    {L"%g", "%g", {real(0.0001234)}, 0.0001234, false},
    {L"%G", "%G", {real(1e100)}, 1e100, false},
    {L"%+010.3f", "%+010.3f", {real(3.14159)}, 3.14159, false},
    {L"%#.0e", "%#.0e", {real(5.0)}, 5.0, false},
    {L"%-8.2f|", "%-8.2f|", {real(1.5)}, 1.5, false},
    {L"%*.*f", "%12.4f", {sint(12), sint(4), real(-1.0 / 3)}, -1.0 / 3, false},
    {L"%f", "%f", {sint(-3)}, -3.0, false},
    {L"%f", "%f", {uint(~0ULL)}, 18446744073709551615.0, false},
    {L"%f", "%f", {real(1e300)}, 1e300, false},
    {L"%c", "%c", {chr('A')}, 'A', true},
    {L"%3c", "%3c", {chr('A')}, 'A', true},
    {L"%-3c|", "%-3c|", {chr('A')}, 'A', true},
    {L"%05c", "%05c", {chr('A')}, 'A', true},
    {L"%*c", "%4c", {sint(4), chr('z')}, 'z', true},
    {L"%c", "%c", {sint('q')}, 'q', true},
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
      {"integer width", L"%", L"d", sint(1)},
      {"integer precision", L"%.", L"d", sint(1)},
      {"string width", L"%", L"s", str(L"x")},
      {"string precision", L"%.", L"s", str(L"x")},
      {"floating-point width", L"%", L"f", real(1.0)},
      {"floating-point precision", L"%.", L"f", real(1.0)},
      {"character width", L"%", L"c", chr('A')},
  };
  // The largest unsigned count, pushed signed, is -1: a negative count is 0.
  const std::uint64_t kCounts[] = {1ULL << 31, (1ULL << 32) + 3, 1ULL << 40, ~0ULL >> 1, ~0ULL};
  int ran = 0;
  for (const Field& field : fields) {
    for (std::uint64_t count : kCounts) {
      for (Kind kind : {Kind::kSigned, Kind::kUnsigned}) {
        if (count == ~0ULL && kind == Kind::kSigned) continue;
        const std::wstring digits = std::to_wstring(count);
        CaseLabel label(std::string(field.name) + " " + std::string(digits.begin(), digits.end()) +
                        (kind == Kind::kSigned ? " signed" : " unsigned"));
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
