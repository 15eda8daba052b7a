#include "quon/text/WideLoops.h"

#include <emmintrin.h>

#include <atomic>

namespace quon {
namespace wide {
namespace {

std::atomic<bool> g_forcePlain{false};

bool hasSse2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") != 0;
  }();
  return has;
}

bool goWide() { return !g_forcePlain.load(std::memory_order_relaxed) && hasSse2(); }

bool isSurrogate(unsigned int unit) { return (unit & 0xF800) == 0xD800; }

// --- plain loops -------------------------------------------------------------

int findUnitOrSurrogatePlain(const wchar_t* units, int p, int count, wchar_t target) {
  while (p < count && units[p] != target && !isSurrogate(units[p])) ++p;
  return p;
}

int findNonAsciiBytePlain(const unsigned char* bytes, int p, int size) {
  while (p < size && bytes[p] < 0x80) ++p;
  return p;
}

int widenAsciiPlain(const unsigned char* bytes, int p, int size, unsigned char* out) {
  for (; p < size && bytes[p] < 0x80; ++p, out += 2) {
    out[0] = bytes[p];
    out[1] = 0;
  }
  return p;
}

int narrowAsciiPlain(const unsigned char* data, int p, int size, unsigned char* out) {
  for (; p + 2 <= size && data[p] < 0x80 && data[p + 1] == 0; p += 2) *out++ = data[p];
  return p;
}

// --- SSE2 loops --------------------------------------------------------------
// Each takes whole blocks of 16 bytes and leaves the rest to its plain loop.

__attribute__((target("sse2"))) int findUnitOrSurrogateSse2(const wchar_t* units, int p,
                                                            int count, wchar_t target) {
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(target));
  const __m128i surrogateBits = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  for (; p + 8 <= count; p += 8) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + p));
    const __m128i hit = _mm_or_si128(
        _mm_cmpeq_epi16(block, wanted),
        _mm_cmpeq_epi16(_mm_and_si128(block, surrogateBits), surrogate));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return p + __builtin_ctz(mask) / 2;
  }
  return findUnitOrSurrogatePlain(units, p, count, target);
}

__attribute__((target("sse2"))) int findNonAsciiByteSse2(const unsigned char* bytes, int p,
                                                         int size) {
  for (; p + 16 <= size; p += 16) {
    const int mask =
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + p)));
    if (mask != 0) return p + __builtin_ctz(mask);
  }
  return findNonAsciiBytePlain(bytes, p, size);
}

__attribute__((target("sse2"))) int widenAsciiSse2(const unsigned char* bytes, int p, int size,
                                                   unsigned char* out) {
  const __m128i zero = _mm_setzero_si128();
  for (; p + 16 <= size; p += 16, out += 32) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + p));
    // The plain loop stops at the first byte of 0x80 or above.
    if (_mm_movemask_epi8(block) != 0) break;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(block, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(block, zero));
  }
  return widenAsciiPlain(bytes, p, size, out);
}

__attribute__((target("sse2"))) int narrowAsciiSse2(const unsigned char* data, int p, int size,
                                                    unsigned char* out) {
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i zero = _mm_setzero_si128();
  for (; p + 16 <= size; p += 16, out += 8) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(block, high), zero)) != 0xFFFF) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(block, block));
  }
  return narrowAsciiPlain(data, p, size, out);
}

}  // namespace

int findUnitOrSurrogate(const wchar_t* units, int from, int count, wchar_t target) {
  return goWide() ? findUnitOrSurrogateSse2(units, from, count, target)
                  : findUnitOrSurrogatePlain(units, from, count, target);
}

int findNonAsciiByte(const unsigned char* bytes, int from, int size) {
  return goWide() ? findNonAsciiByteSse2(bytes, from, size)
                  : findNonAsciiBytePlain(bytes, from, size);
}

int widenAscii(const unsigned char* bytes, int from, int size, unsigned char* out) {
  return goWide() ? widenAsciiSse2(bytes, from, size, out)
                  : widenAsciiPlain(bytes, from, size, out);
}

int narrowAscii(const unsigned char* data, int from, int size, unsigned char* out) {
  return goWide() ? narrowAsciiSse2(data, from, size, out)
                  : narrowAsciiPlain(data, from, size, out);
}

bool usePlainLoops(bool plain) { return g_forcePlain.exchange(plain); }

}  // namespace wide
}  // namespace quon
