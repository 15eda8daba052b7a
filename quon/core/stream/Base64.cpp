#include "quon/core/stream/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace quon {
namespace internal {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of every byte; 128 outside the alphabet.
constexpr std::array<std::uint8_t, 256> makeValues() {
  std::array<std::uint8_t, 256> values{};
  for (auto& value : values) value = 128;
  for (int i = 0; i < 64; ++i) {
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return values;
}
constexpr std::array<std::uint8_t, 256> kValues = makeValues();

// The two characters of every 12 bits, so that three bytes take two
// lookups.
struct CharPairs {
  char pairs[4096][2];
  CharPairs() {
    // The upper 6 bits choose the first character and the lower 6 the second.
    for (int bits = 0; bits < 4096; ++bits) {
      pairs[bits][0] = kAlphabet[bits >> 6];
      pairs[bits][1] = kAlphabet[bits & 63];
    }
  }
};

const CharPairs& charPairs() {
  // Built on the first call; the language makes concurrent first calls wait until it is complete.
  static const CharPairs table;
  return table;
}

}  // namespace

std::int64_t base64TextLength(int n) { return (8 * std::int64_t{n} + 5) / 6; }

int base64DecodedLength(int length) { return static_cast<int>(6 * std::int64_t{length} / 8); }

void encodeBase64(const unsigned char* bytes, int n, char* text) {
  const auto& pairs = charPairs().pairs;
  int i = 0;
  // Four bytes loaded at once while a fourth is there to spare; the
  // characters of each 12 bits are stored as one pair.
  for (; i + 4 <= n; i += 3) {
    std::uint32_t word;
    std::memcpy(&word, bytes + i, 4);
    // The swap puts the first byte on top of a little-endian load, and the shift drops the fourth.
    // "abc" gives 0x616263, looked up as 0x616 and 0x263.
    std::uint32_t group = __builtin_bswap32(word) >> 8;
    std::memcpy(text, pairs[group >> 12], 2);
    std::memcpy(text + 2, pairs[group & 0xFFF], 2);
    text += 4;
  }
  // Exactly three bytes remain here; the loop left them because its load would read one past the
  // end.
  if (i + 3 <= n) {  // the last full group
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                          static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
    std::memcpy(text, pairs[group >> 12], 2);
    std::memcpy(text + 2, pairs[group & 0xFFF], 2);
    text += 4;
    i += 3;
  }
  int left = n - i;
  if (left == 1) {
    // The last character's unused low bits are zero: "a" (0x61) gives the values 24 and 16, "YQ".
    text[0] = kAlphabet[bytes[i] >> 2];
    text[1] = kAlphabet[(bytes[i] & 3) << 4];
  } else if (left == 2) {
    text[0] = kAlphabet[bytes[i] >> 2];
    text[1] = kAlphabet[(bytes[i] & 3) << 4 | bytes[i + 1] >> 4];
    text[2] = kAlphabet[(bytes[i + 1] & 15) << 2];
  }
}

void decodeBase64(const char* text, int length, unsigned char* bytes) {
  const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
  int i = 0;
  for (; i + 4 <= length; i += 4) {
    std::uint32_t a = kValues[in[i]], b = kValues[in[i + 1]], c = kValues[in[i + 2]],
                  d = kValues[in[i + 3]];
    bytes[0] = static_cast<unsigned char>(a << 2 | b >> 4);
    // The cast drops the bits of b that already went into the byte before.
    bytes[1] = static_cast<unsigned char>(b << 4 | c >> 2);
    bytes[2] = static_cast<unsigned char>(c << 6 | d);
    bytes += 3;
  }
  int left = length - i;
  if (left >= 2) {
    std::uint32_t a = kValues[in[i]], b = kValues[in[i + 1]];
    bytes[0] = static_cast<unsigned char>(a << 2 | b >> 4);
    if (left == 3) bytes[1] = static_cast<unsigned char>(b << 4 | kValues[in[i + 2]] >> 2);
  }
}

}  // namespace internal
}  // namespace quon
