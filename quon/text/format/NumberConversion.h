#ifndef QUON_TEXT_FORMAT_NUMBERCONVERSION_H
#define QUON_TEXT_FORMAT_NUMBERCONVERSION_H

#include <cstdint>

#include "quon/text/String.h"

namespace quon {

// Integers to text and back. Every parse failure is a CParseError described
// "Error parsing integer." (hex data: "Error parsing hex data.").

// Decimal text, UTF-16.
String intToString(int value);
String int64ToString(std::int64_t value);

// Parsing reads digits "0"-"9", "a"-"z" or "A"-"Z" (10-35) below |base|
// (2 to 36) from the start and stops at the first other code point; the
// signed forms take one leading "+" or "-" first. |consumed| (may be null)
// receives the code points read, the sign included. No digit, a value that
// does not fit the result, or (for the Whole forms) any code point left
// over raises. The signed forms take a magnitude up to 2^31 (2^63) after
// "-" and one less otherwise.
//
//   parseUInt32("12ab", &n, 10) == 12, n == 2
//   parseInt32Whole("-17", 10) == -17
std::uint32_t parseUInt32(const String& text, int* consumed, int base);
std::uint32_t parseUInt32Whole(const String& text, int base);
std::int32_t parseInt32(const String& text, int* consumed, int base);
std::int32_t parseInt32Whole(const String& text, int base);
std::uint64_t parseUInt64(const String& text, int* consumed, int base);
std::uint64_t parseUInt64Whole(const String& text, int base);
std::int64_t parseInt64(const String& text, int* consumed, int base);
std::int64_t parseInt64Whole(const String& text, int base);

// Lower-case hexadecimal, two digits a byte, as a Latin-1 string.
String bytesToHex(const unsigned char* data, int length);

// Decodes the getLength() / 2 digit pairs of |text| ("0"-"9", "a"-"f",
// "A"-"F") into |bytes|, which holds at least that many; a last unpaired
// digit is ignored. A pair with another code point raises; the bytes before
// it stay written.
void decodeHexPairs(const String& text, unsigned char* bytes);

}  // namespace quon

#endif  // QUON_TEXT_FORMAT_NUMBERCONVERSION_H
