// Integer parsing in every base and width with its overflow limits, integer
// to text, and hexadecimal bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "quon/core/errors/CParseError.h"
#include "quon/text/format/NumberConversion.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::wide;

enum class Form { kU32, kI32, kU64, kI64 };

// One row drives both the prefix parser and the whole-text parser of its form. A row that fails
// must fail in both, and its value and count are then not read.
struct ParseCase {
  const char* name;
  Form form;
  const wchar_t* text;
  int base;
  // Expected value (as the 64-bit pattern of the result) and consumed
  // count; fails: CParseError expected.
  std::uint64_t value;
  // Counted from the start of the text, so a sign and leading zeros are included: "-17" consumes
  // 3.
  int consumed;
  bool fails;
  // Whether the whole-text form takes it too (ignored when |fails|).
  bool whole;
};

const std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();
// The cast keeps the bits, so the least int64 becomes 2^63 here, the same pattern that parseForm
// returns for it.
const std::uint64_t kI64Min = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::min());

// Neighbouring rows stand on both sides of a limit: 4294967295 parses as u32 and 4294967296
// throws. Overflow is an error, not a stop before the digit that is too much. A character that is
// no digit of the base ends the number: "1012" in base 2 reads 101, gives 5 and consumes 3. With
// no digit before the stop, as in "g" or "-", the parse fails.
const ParseCase kParseCases[] = {
    {"decimal prefix", Form::kU32, L"12ab", 10, 12, 2, false, false},
    {"hex lower", Form::kU32, L"ff", 16, 255, 2, false, true},
    {"hex upper", Form::kU32, L"FF", 16, 255, 2, false, true},
    {"digit at the base stops", Form::kU32, L"g", 16, 0, 0, true, false},
    {"base 36 top digit", Form::kU32, L"z", 36, 35, 1, false, true},
    {"base 2", Form::kU32, L"1012", 2, 5, 3, false, false},
    {"base 2 rejects 2", Form::kU32, L"2", 2, 0, 0, true, false},
    {"base 8 stops at 8", Form::kU32, L"178", 8, 15, 2, false, false},
    {"empty text", Form::kU32, L"", 10, 0, 0, true, false},
    {"null text", Form::kU32, nullptr, 10, 0, 0, true, false},
    {"unsigned takes no sign", Form::kU32, L"+5", 10, 0, 0, true, false},
    {"leading zeros", Form::kU32, L"000000000000000042", 10, 42, 18, false, true},
    {"u32 max", Form::kU32, L"4294967295", 10, 4294967295u, 10, false, true},
    {"u32 max plus one", Form::kU32, L"4294967296", 10, 0, 0, true, false},
    {"u32 hex max", Form::kU32, L"FFFFFFFF", 16, 0xFFFFFFFFu, 8, false, true},
    {"u32 hex overflow", Form::kU32, L"100000000", 16, 0, 0, true, false},
    {"i32 plus", Form::kI32, L"+5", 10, 5, 2, false, true},
    {"i32 minus", Form::kI32, L"-17", 10, static_cast<std::uint64_t>(-17), 3, false, true},
    {"i32 sign alone", Form::kI32, L"-", 10, 0, 0, true, false},
    {"i32 sign then letter", Form::kI32, L"+x", 10, 0, 0, true, false},
    {"i32 two signs", Form::kI32, L"--1", 10, 0, 0, true, false},
    {"i32 trailing text", Form::kI32, L"12x", 10, 12, 2, false, false},
    {"i32 max", Form::kI32, L"2147483647", 10, 2147483647, 10, false, true},
    {"i32 max plus one", Form::kI32, L"2147483648", 10, 0, 0, true, false},
    {"i32 min", Form::kI32, L"-2147483648", 10, static_cast<std::uint64_t>(INT32_MIN), 11, false,
     true},
    {"i32 min minus one", Form::kI32, L"-2147483649", 10, 0, 0, true, false},
    {"i32 hex min", Form::kI32, L"-80000000", 16, static_cast<std::uint64_t>(INT32_MIN), 9, false,
     true},
    {"u64 max", Form::kU64, L"18446744073709551615", 10, kU64Max, 20, false, true},
    {"u64 max plus one", Form::kU64, L"18446744073709551616", 10, 0, 0, true, false},
    {"u64 far over", Form::kU64, L"99999999999999999999", 10, 0, 0, true, false},
    {"u64 base 36", Form::kU64, L"3w5e11264sgsf", 36, kU64Max, 13, false, true},
    {"u64 base 36 over", Form::kU64, L"3w5e11264sgsg", 36, 0, 0, true, false},
    {"i64 max", Form::kI64, L"9223372036854775807", 10, 9223372036854775807ULL, 19, false, true},
    {"i64 max plus one", Form::kI64, L"9223372036854775808", 10, 0, 0, true, false},
    {"i64 min", Form::kI64, L"-9223372036854775808", 10, kI64Min, 20, false, true},
    {"i64 min minus one", Form::kI64, L"-9223372036854775809", 10, 0, 0, true, false},
    {"i64 stops at a blank", Form::kI64, L"-12 3", 10, static_cast<std::uint64_t>(-12), 3, false,
     false},
    {"beyond the BMP stops", Form::kU32, L"7\U0001F600", 10, 7, 1, false, false},
};

std::uint64_t parseForm(Form form, const String& text, int* consumed, int base) {
  switch (form) {
    case Form::kU32:
      return parseUInt32(text, consumed, base);
    case Form::kI32:
      // Widening through int64 copies the sign into the upper half: -17 becomes
      // 0xFFFFFFFFFFFFFFEF, as in the table. Going through uint32 would leave the upper half zero
      // and the comparison would fail.
      return static_cast<std::uint64_t>(
          static_cast<std::int64_t>(parseInt32(text, consumed, base)));
    case Form::kU64:
      return parseUInt64(text, consumed, base);
    case Form::kI64:
      return static_cast<std::uint64_t>(parseInt64(text, consumed, base));
  }
  // Reached only for a value outside the four enumerators, since each of their cases returns.
  return 0;
}

// Takes no count because the text must be used up: "12x" throws here, while parseForm returns 12
// for it. Results are brought to the same 64-bit pattern, so one expected value serves both
// helpers.
std::uint64_t parseWhole(Form form, const String& text, int base) {
  switch (form) {
    case Form::kU32:
      return parseUInt32Whole(text, base);
    case Form::kI32:
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(parseInt32Whole(text, base)));
    case Form::kU64:
      return parseUInt64Whole(text, base);
    case Form::kI64:
      return static_cast<std::uint64_t>(parseInt64Whole(text, base));
  }
  return 0;
}

TEST(NumberConversionTest, ParsesAsTheTableSays) {
  int ran = 0;
  // The null text stays null in both rounds, because the conversion to UTF-8 needs an object to
  // read from.
  for (const ParseCase& c : kParseCases) {
    CaseLabel label(c.name);
    ++ran;
    // Every case in two encodings: UTF-16 and UTF-8.
    for (const String& text :
         {String(c.text), c.text ? String(CString::toUTF8(*String(c.text))) : String()}) {
      // No row expects -5, so a parser that returns without storing the count is noticed.
      int consumed = -5;
      if (c.fails) {
        EXPECT_THROW(parseForm(c.form, text, &consumed, c.base), CParseError);
        EXPECT_THROW(parseWhole(c.form, text, c.base), CParseError);
        // The count is left unchecked after a failure; the rows promise nothing about it.
        continue;
      }
      EXPECT_EQ(parseForm(c.form, text, &consumed, c.base), c.value);
      EXPECT_EQ(consumed, c.consumed);
      EXPECT_EQ(parseForm(c.form, text, nullptr, c.base), c.value) << "without a count";
      if (c.whole) {
        EXPECT_EQ(parseWhole(c.form, text, c.base), c.value);
      } else {
        // The prefix parser accepted this text, so the only reason to throw is what follows the
        // number.
        EXPECT_THROW(parseWhole(c.form, text, c.base), CParseError);
      }
    }
  }
  EXPECT_GT(ran, 0);
}

TEST(NumberConversionTest, ParseErrorTextAndName) {
  try {
    parseUInt32Whole(String(L"x"), 10);
    // FAIL returns from the test at once, so a call that does not throw cannot pass by skipping
    // the handler.
    FAIL();
  } catch (const CParseError& error) {
    EXPECT_EQ(wide(error.getDescription()), L"Error parsing integer.");
    EXPECT_EQ(wide(error.getName()), L"Parse error");
  }
}

TEST(NumberConversionTest, IntegersToDecimalText) {
  EXPECT_EQ(wide(intToString(0)), L"0");
  EXPECT_EQ(wide(intToString(INT32_MAX)), L"2147483647");
  // The magnitude 2147483648 does not fit int32, so a conversion that negated the value in its own
  // type would overflow.
  EXPECT_EQ(wide(intToString(INT32_MIN)), L"-2147483648");
  EXPECT_EQ(wide(int64ToString(INT64_MAX)), L"9223372036854775807");
  EXPECT_EQ(wide(int64ToString(INT64_MIN)), L"-9223372036854775808");
  EXPECT_EQ(wide(int64ToString(-1)), L"-1");
  // The std::string operand makes this a comparison of characters, not of the addresses of two
  // literals.
  EXPECT_EQ(intToString(5)->getEncoding()->getName(), std::string("UTF-16"));
}

TEST(NumberConversionTest, BytesToLowerCaseHex) {
  // The zero byte shows that two digits are written per byte, and 0xAB and 0xFF that bytes are
  // read as unsigned.
  const unsigned char bytes[] = {0x00, 0xAB, 0x7F, 0xFF, 0x10};
  String hex = bytesToHex(bytes, 5);
  EXPECT_EQ(wide(hex), L"00ab7fff10");
  EXPECT_EQ(hex->getEncoding()->getName(), std::string("Latin-1"));
  EXPECT_TRUE(hex->isZeroTerminated());
  EXPECT_EQ(wide(bytesToHex(bytes, 0)), L"");
}

struct HexCase {
  const char* name;
  const wchar_t* text;
  // Bytes expected in the buffer when the decoder returns or throws. Their count also gives the
  // place of the first byte that must stay untouched.
  std::vector<unsigned char> written;
  bool fails;
};

// Digits are taken in pairs from the left, and one without a partner is ignored even if it is bad:
// "12z" gives 0x12 and no error. In "1g" the bad digit belongs to a pair, so the call fails and
// stores nothing for it.
const HexCase kHexCases[] = {
    {"both cases", L"0aFf", {0x0A, 0xFF}, false},
    {"odd length ignores the last digit", L"abc", {0xAB}, false},
    {"one digit", L"a", {}, false},
    {"empty", L"", {}, false},
    {"bad digit in the middle keeps what came before", L"0102zz03", {0x01, 0x02}, true},
    {"bad low digit", L"1g", {}, true},
    {"bad digit after an even count is ignored", L"12z", {0x12}, false},
};

TEST(NumberConversionTest, DecodesHexPairs) {
  int ran = 0;
  for (const HexCase& c : kHexCases) {
    CaseLabel label(c.name);
    ++ran;
    // The longest text here has four pairs, so eight bytes leave room for the guard check, and no
    // row expects 0xEE as a decoded byte.
    std::vector<unsigned char> bytes(8, 0xEE);
    bool failed = false;
    try {
      decodeHexPairs(String(c.text), bytes.data());
    } catch (const CParseError& error) {
      // Only recorded here, so that the bytes are checked after the try block whether or not the
      // call threw.
      failed = true;
      EXPECT_EQ(wide(error.getDescription()), L"Error parsing hex data.");
    }
    EXPECT_EQ(failed, c.fails);
    std::vector<unsigned char> prefix(bytes.begin(), bytes.begin() + c.written.size());
    EXPECT_EQ(prefix, c.written);
    EXPECT_EQ(bytes[c.written.size()], 0xEE) << "nothing written after";
  }
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace quon
