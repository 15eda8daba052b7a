#ifndef QUON_CORE_STREAM_BASE64_H
#define QUON_CORE_STREAM_BASE64_H

#include <cstdint>

namespace quon {
namespace internal {

// The library's Base64 text form: the standard alphabet (A-Z, a-z, 0-9, "+",
// "/"), no "=" padding and no line breaks. A last group of one byte gives
// two characters, of two bytes three.

// (8n + 5) / 6: the characters of |n| bytes, in 64 bits, since from 256 MiB
// on they pass the range of an int.
std::int64_t base64TextLength(int n);

// Writes the base64TextLength(n) characters of the |n| bytes at |bytes|
// to |text|, without a terminating zero.
void encodeBase64(const unsigned char* bytes, int n, char* text);

// 6L / 8: the bytes that |length| characters give, computed in 64 bits; the
// result always fits an int.
int base64DecodedLength(int length);

// Decodes |length| characters into base64DecodedLength(length) bytes.
// Nothing is validated: a character outside the alphabet ("=" and line
// breaks included) counts as the value 128, and a last lone character
// gives no byte.
void decodeBase64(const char* text, int length, unsigned char* bytes);

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_STREAM_BASE64_H
