#ifndef QUON_TEXT_INTERNAL_CODECS_H
#define QUON_TEXT_INTERNAL_CODECS_H

// The code-unit rules of the four encodings that need no run-time library,
// as inline functions: the encoding classes are built on them, and the
// transcoder inlines them into loops of its own.
//
// Each codec provides:
//   kUnit: bytes of one code unit; malformed input is skipped unit by unit.
//   kAsciiSize: bytes of a code point below 0x80.
//   decodeAt(data, p, limit, &codePoint): the size of the well-formed code
//     point at |p| within |limit|, or -1 (malformed, cut off, p >= limit).
//   encodedSize(codePoint): its size, 0 when it cannot be encoded.
//   put(codePoint, out): writes it and returns encodedSize (0: nothing
//     written); |out| must have room for it.

#include <cstdint>
#include <cstring>

// The decoders sit in the innermost loops of every string operation; the
// compiler's size heuristics would otherwise leave them out of line.
#define QUON_CODEC_INLINE inline __attribute__((always_inline))

namespace quon {
namespace internal {

inline unsigned int loadUnit16(const unsigned char* data, int p) {
  std::uint16_t unit;
  std::memcpy(&unit, data + p, 2);
  return unit;
}

inline void storeUnit16(unsigned char* data, unsigned int unit) {
  std::uint16_t value = static_cast<std::uint16_t>(unit);
  std::memcpy(data, &value, 2);
}

inline unsigned int loadUnit32(const unsigned char* data, int p) {
  std::uint32_t unit;
  std::memcpy(&unit, data + p, 4);
  return unit;
}

inline void storeUnit32(unsigned char* data, unsigned int unit) {
  std::uint32_t value = unit;
  std::memcpy(data, &value, 4);
}

inline bool isUTF8Continuation(unsigned int byte) { return (byte & 0xC0) == 0x80; }
// Of a 16-bit unit or a code point alike: ranges, not masks, so that no
// value above 0xFFFF counts.
inline bool isHighSurrogate(unsigned int value) { return value - 0xD800u < 0x400u; }
inline bool isLowSurrogate(unsigned int value) { return value - 0xDC00u < 0x400u; }
inline bool isSurrogate(unsigned int value) { return value - 0xD800u < 0x800u; }

// Bytes left over behind the last whole unit are malformed: stepping back
// starts at the unit boundary, as forward decoding ends there.
template <int kUnit>
inline int unitBoundary(int offset) {
  return offset & ~(kUnit - 1);
}

// Bytes before the first zero unit of |data|.
template <int kUnit>
inline int zeroTerminatedSize(const unsigned char* data) {
  if (kUnit == 1) return static_cast<int>(std::strlen(reinterpret_cast<const char*>(data)));
  int p = 0;
  while ((kUnit == 2 ? loadUnit16(data, p) : loadUnit32(data, p)) != 0) p += kUnit;
  return p;
}

// UTF-8: overlong forms, values above 0x10FFFF and cut-off sequences are
// malformed; encoded surrogates are accepted.
struct UTF8Codec {
  static constexpr int kUnit = 1;
  static constexpr int kAsciiSize = 1;

  QUON_CODEC_INLINE static int decodeAt(const unsigned char* data, int p, int limit,
                                        unsigned int* codePoint) {
    int available = limit - p;
    if (available < 1) return -1;
    unsigned int lead = data[p];
    if (lead < 0x80) {
      *codePoint = lead;
      return 1;
    }
    if (lead < 0xC2) return -1;  // a continuation byte, or an overlong two-byte lead
    if (lead < 0xE0) {
      if (available < 2 || !isUTF8Continuation(data[p + 1])) return -1;
      *codePoint = ((lead & 0x1F) << 6) | (data[p + 1] & 0x3F);
      return 2;
    }
    if (lead < 0xF0) {
      if (available < 3 || !isUTF8Continuation(data[p + 1]) || !isUTF8Continuation(data[p + 2]))
        return -1;
      unsigned int value =
          ((lead & 0x0F) << 12) | ((data[p + 1] & 0x3F) << 6) | (data[p + 2] & 0x3F);
      if (value < 0x800) return -1;
      *codePoint = value;
      return 3;
    }
    if (lead < 0xF8) {
      if (available < 4 || !isUTF8Continuation(data[p + 1]) || !isUTF8Continuation(data[p + 2]) ||
          !isUTF8Continuation(data[p + 3]))
        return -1;
      unsigned int value = ((lead & 0x07) << 18) | ((data[p + 1] & 0x3F) << 12) |
                           ((data[p + 2] & 0x3F) << 6) | (data[p + 3] & 0x3F);
      if (value < 0x10000 || value > 0x10FFFF) return -1;
      *codePoint = value;
      return 4;
    }
    return -1;
  }

  static int encodedSize(unsigned int codePoint) {
    if (codePoint < 0x80) return 1;
    if (codePoint < 0x800) return 2;
    if (codePoint < 0x10000) return 3;
    return codePoint <= 0x10FFFF ? 4 : 0;
  }

  QUON_CODEC_INLINE static int put(unsigned int codePoint, unsigned char* out) {
    if (codePoint < 0x80) {
      out[0] = static_cast<unsigned char>(codePoint);
      return 1;
    }
    if (codePoint < 0x800) {
      out[0] = static_cast<unsigned char>(0xC0 | (codePoint >> 6));
      out[1] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
      return 2;
    }
    if (codePoint < 0x10000) {
      out[0] = static_cast<unsigned char>(0xE0 | (codePoint >> 12));
      out[1] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
      out[2] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
      return 3;
    }
    if (codePoint > 0x10FFFF) return 0;
    out[0] = static_cast<unsigned char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    return 4;
  }
};

// UTF-16 in little-endian 16-bit units; lone surrogates are malformed and
// surrogate values cannot be encoded.
struct UTF16Codec {
  static constexpr int kUnit = 2;
  static constexpr int kAsciiSize = 2;

  static unsigned int combine(unsigned int high, unsigned int low) {
    return 0x10000 + (((high & 0x3FF) << 10) | (low & 0x3FF));
  }

  QUON_CODEC_INLINE static int decodeAt(const unsigned char* data, int p, int limit,
                                        unsigned int* codePoint) {
    if (limit - p < 2) return -1;
    unsigned int unit = loadUnit16(data, p);
    if (!isSurrogate(unit)) {
      *codePoint = unit;
      return 2;
    }
    if (isLowSurrogate(unit) || limit - p < 4) return -1;
    unsigned int low = loadUnit16(data, p + 2);
    if (!isLowSurrogate(low)) return -1;
    *codePoint = combine(unit, low);
    return 4;
  }

  static int encodedSize(unsigned int codePoint) {
    if (codePoint < 0x10000) return isSurrogate(codePoint) ? 0 : 2;
    return codePoint <= 0x10FFFF ? 4 : 0;
  }

  QUON_CODEC_INLINE static int put(unsigned int codePoint, unsigned char* out) {
    if (codePoint < 0x10000) {
      if (isSurrogate(codePoint)) return 0;
      storeUnit16(out, codePoint);
      return 2;
    }
    if (codePoint > 0x10FFFF) return 0;
    storeUnit16(out, ((codePoint - 0x10000) >> 10) | 0xD800);
    storeUnit16(out + 2, (codePoint & 0x3FF) | 0xDC00);
    return 4;
  }
};

// UTF-32: every 32-bit value is a code point, written unchanged.
struct UTF32Codec {
  static constexpr int kUnit = 4;
  static constexpr int kAsciiSize = 4;

  QUON_CODEC_INLINE static int decodeAt(const unsigned char* data, int p, int limit,
                                        unsigned int* codePoint) {
    if (limit - p < 4) return -1;
    *codePoint = loadUnit32(data, p);
    return 4;
  }

  static int encodedSize(unsigned int) { return 4; }

  QUON_CODEC_INLINE static int put(unsigned int codePoint, unsigned char* out) {
    storeUnit32(out, codePoint);
    return 4;
  }
};

// Latin-1: one byte per code point; above 0xFF "?" is written.
struct Latin1Codec {
  static constexpr int kUnit = 1;
  static constexpr int kAsciiSize = 1;

  QUON_CODEC_INLINE static int decodeAt(const unsigned char* data, int p, int limit,
                                        unsigned int* codePoint) {
    if (p >= limit) return -1;
    *codePoint = data[p];
    return 1;
  }

  static int encodedSize(unsigned int) { return 1; }

  QUON_CODEC_INLINE static int put(unsigned int codePoint, unsigned char* out) {
    out[0] = codePoint < 0x100 ? static_cast<unsigned char>(codePoint) : '?';
    return 1;
  }
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_CODECS_H
