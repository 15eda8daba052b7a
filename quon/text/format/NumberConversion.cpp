#include "quon/text/format/NumberConversion.h"

#include <cstring>
#include <cwchar>
#include <type_traits>

#include "quon/core/Check.h"
#include "quon/core/errors/CParseError.h"
#include "quon/text/CString.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/internal/StringBlock.h"

namespace quon {
namespace {

[[noreturn]] void failInteger() { throw CParseError(String("Error parsing integer.")); }

int digitValue(unsigned int c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A' + 10);
  // Not below any permitted base, so a character that is no digit stops the scan like a digit too
  // large for the base.
  return 36;
}

// The digits of |text| from its start, optionally after one sign, as a
// magnitude that must not exceed |limit| (|negativeLimit| after "-"). The
// code points read go to |consumed|; |whole| also requires that they are all.
struct Parsed {
  std::uint64_t magnitude;
  bool negative;
};

// Skips no spaces and knows no base prefix: " 5" fails, and "0x1F" in base 16 reads just the "0"
// unless |whole| is set. An unsigned form treats a sign as a non-digit.
template <class Next>
Parsed parseDigits(Next next, int length, int* consumed, int base, bool signedForm,
                   std::uint64_t limit, std::uint64_t negativeLimit, bool whole) {
  QUON_DCHECK(base >= 2 && base <= 36);
  Parsed parsed{0, false};
  int read = 0;
  unsigned int c = 0;
  bool have = next(&c);
  if (have && signedForm && (c == '+' || c == '-')) {
    parsed.negative = c == '-';
    if (parsed.negative) limit = negativeLimit;
    ++read;
    have = next(&c);
  }
  const int signLength = read;
  const std::uint64_t ubase = static_cast<std::uint64_t>(base);
  for (; have; have = next(&c)) {
    const int digit = digitValue(c);
    if (digit >= base) break;
    // Tests before multiplying, so the magnitude cannot wrap. With limit 4294967295 and magnitude
    // 429496729 in base 10, digit 5 passes because 4294967290 / 10 is 429496729, while digit 6
    // gives 429496728 and fails.
    if (parsed.magnitude > (limit - static_cast<std::uint64_t>(digit)) / ubase) failInteger();
    parsed.magnitude = parsed.magnitude * ubase + static_cast<std::uint64_t>(digit);
    ++read;
  }
  // Empty text or a sign alone has no digit and fails. |*consumed| is written only on success and
  // includes the sign.
  if (read == signLength || (whole && read < length)) failInteger();
  if (consumed) *consumed = read;
  return parsed;
}

Parsed parse(const String& text, int* consumed, int base, bool signedForm, std::uint64_t limit,
             std::uint64_t negativeLimit, bool whole) {
  const IString& string = *text;
  const int length = string.getLength();
  // Reads the units directly when every code point takes two bytes; other texts go through the
  // reader below.
  if (string.hasEncodingId(CUTF16CharEncoding::kId) && length * 2 == string.getByteSize()) {
    // No surrogate pairs: units are code points.
    const wchar_t* units = static_cast<const wchar_t*>(string.getData());
    int at = 0;
    return parseDigits(
        [&](unsigned int* c) {
          if (at == length) return false;
          *c = units[at++];
          return true;
        },
        length, consumed, base, signedForm, limit, negativeLimit, whole);
  }
  CodePointReader reader(string);
  return parseDigits(
      [&](unsigned int* c) {
        if (!reader.next()) return false;
        *c = reader.current();
        return true;
      },
      length, consumed, base, signedForm, limit, negativeLimit, whole);
}

constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;
constexpr std::uint64_t kMax64 = ~std::uint64_t{0};

template <class Signed>
Signed applySign(const Parsed& parsed) {
  using Unsigned = std::make_unsigned_t<Signed>;
  Unsigned magnitude = static_cast<Unsigned>(parsed.magnitude);
  // Negates in unsigned arithmetic so that the minimum works: magnitude 0x80000000 after "-" stays
  // 0x80000000 and becomes -2147483648.
  return static_cast<Signed>(parsed.negative ? 0 - magnitude : magnitude);
}

int hexDigitValue(unsigned int c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  // Unlike digitValue, marks a non-digit with a negative value, which decodeHexPairs tests for.
  return -1;
}

}  // namespace

String intToString(int value) {
  // The longest text, "-2147483648", has 11 units.
  wchar_t buffer[16];
  int written = ::_snwprintf(buffer, 16, L"%d", value);
  return String::copyWideChars(buffer, written);
}

String int64ToString(std::int64_t value) {
  // One format string for the process, made on first use and never
  // destroyed, so that exit-time destructors may still format.
  static const String& kDecimal = *new String(L"%d");
  // "%d" needs no length modifier, since CStringFormat prints all 64 bits of a pushed integer.
  CStringFormat format(kDecimal);
  format.pushInt64(value, true);
  return format.getString();
}

std::uint32_t parseUInt32(const String& text, int* consumed, int base) {
  return static_cast<std::uint32_t>(
      parse(text, consumed, base, false, kMax32, kMax32, false).magnitude);
}

std::uint32_t parseUInt32Whole(const String& text, int base) {
  return static_cast<std::uint32_t>(
      parse(text, nullptr, base, false, kMax32, kMax32, true).magnitude);
}

std::int32_t parseInt32(const String& text, int* consumed, int base) {
  // The negative limit is one larger, as the minimum has no positive counterpart. "-12abc" in base
  // 10 gives -12 with 3 consumed.
  return applySign<std::int32_t>(
      parse(text, consumed, base, true, 0x7FFFFFFFu, 0x80000000u, false));
}

std::int32_t parseInt32Whole(const String& text, int base) {
  return applySign<std::int32_t>(parse(text, nullptr, base, true, 0x7FFFFFFFu, 0x80000000u, true));
}

std::uint64_t parseUInt64(const String& text, int* consumed, int base) {
  return parse(text, consumed, base, false, kMax64, kMax64, false).magnitude;
}

std::uint64_t parseUInt64Whole(const String& text, int base) {
  return parse(text, nullptr, base, false, kMax64, kMax64, true).magnitude;
}

std::int64_t parseInt64(const String& text, int* consumed, int base) {
  // The limits are 2^63 - 1 and, after "-", 2^63.
  return applySign<std::int64_t>(
      parse(text, consumed, base, true, kMax64 >> 1, (kMax64 >> 1) + 1, false));
}

std::int64_t parseInt64Whole(const String& text, int base) {
  return applySign<std::int64_t>(
      parse(text, nullptr, base, true, kMax64 >> 1, (kMax64 >> 1) + 1, true));
}

String bytesToHex(const unsigned char* data, int length) {
  // Both digits of every byte value, looked up two at a time.
  static const auto kPairs = [] {
    static const char kDigits[] = "0123456789abcdef";
    struct Pairs {
      char digits[256][2];
    } pairs;
    for (int b = 0; b < 256; ++b) {
      pairs.digits[b][0] = kDigits[b >> 4];
      pairs.digits[b][1] = kDigits[b & 0xF];
    }
    return pairs;
  }();
  ICharEncoding* latin1 = getLatin1Encoding().get();
  internal::StringBlock block(*latin1, 2 * static_cast<std::int64_t>(length));
  unsigned char* hex = block.text();
  for (int i = 0; i < length; ++i) std::memcpy(hex + 2 * i, kPairs.digits[data[i]], 2);
  // The length is known: the string need not count it.
  return block.makeString<CString>(block.byteSize(), latin1);
}

// |bytes| must have room for half as many bytes as |text| has code points; an odd last one is not
// read. When a pair fails, the bytes before it have already been written.
void decodeHexPairs(const String& text, unsigned char* bytes) {
  const int pairs = text->getLength() / 2;
  CodePointReader reader(*text);
  for (int i = 0; i < pairs; ++i) {
    reader.next();
    const int high = hexDigitValue(reader.current());
    reader.next();
    const int low = hexDigitValue(reader.current());
    if (high < 0 || low < 0) throw CParseError(String("Error parsing hex data."));
    // For example "1f" gives 1 * 16 + 15 = 31.
    bytes[i] = static_cast<unsigned char>(high * 16 + low);
  }
}

}  // namespace quon
