#include "quon/text/internal/WideLoops.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "quon/core/internal/OverrideForTesting.h"
#include "quon/text/internal/Codecs.h"

namespace quon {
namespace internal {
namespace {

bool hasSse2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") != 0;
  }();
  return has;
}

bool goWide() {
  const ScanLoops* loops = OverrideForTesting<ScanLoops>::installed();
  return !(loops && *loops == ScanLoops::kPlain) && hasSse2();
}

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

// One sequence of findUtf8BmpRun at |p|: its size, 0 when it is none.
int utf8BmpSequenceAt(const unsigned char* data, int p, int size) {
  const unsigned int lead = data[p];
  if (lead < 0x80) return 1;
  auto continuation = [&](int at, unsigned int low, unsigned int high) {
    return at < size && data[at] >= low && data[at] <= high;
  };
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(p + 1, 0x80, 0xBF) ? 2 : 0;
  if (lead < 0xE0 || lead > 0xEF) return 0;
  // E0 needs A0 at least (shorter forms exist), ED at most 9F (surrogates).
  const unsigned int low = lead == 0xE0 ? 0xA0 : 0x80;
  const unsigned int high = lead == 0xED ? 0x9F : 0xBF;
  return continuation(p + 1, low, high) && continuation(p + 2, 0x80, 0xBF) ? 3 : 0;
}

// Sequence by sequence; the SSE2 loop leaves the rest of its blocks to it.
int findUtf8BmpRunPlain(const unsigned char* data, int p, int size, int* count) {
  int n = 0;
  for (int step; p < size && (step = utf8BmpSequenceAt(data, p, size)) > 0; p += step) ++n;
  *count = n;
  return p;
}

int utf8OfBmpUnitsPlain(const unsigned char* data, int p, int size, unsigned char* out,
                        int* written) {
  int n = 0;
  for (unsigned int unit; p + 2 <= size && !isSurrogate(unit = loadUnit16(data, p)); p += 2)
    n += UTF8Codec::put(unit, out + n);
  *written = n;
  return p;
}

int measureUtf8OfBmpUnitsPlain(const unsigned char* data, int p, int size, std::int64_t* bytes) {
  std::int64_t n = 0;
  for (unsigned int unit; p + 2 <= size && !isSurrogate(unit = loadUnit16(data, p)); p += 2)
    n += UTF8Codec::encodedSize(unit);
  *bytes += n;
  return p;
}

// --- SSE2 loops --------------------------------------------------------------
// Each takes whole blocks of 16 bytes and leaves the rest to its plain loop.

__attribute__((target("sse2"))) int findUnitOrSurrogateSse2(const wchar_t* units, int p, int count,
                                                            wchar_t target) {
  const __m128i wanted = _mm_set1_epi16(static_cast<short>(target));
  const __m128i surrogateBits = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  for (; p + 8 <= count; p += 8) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + p));
    const __m128i hit =
        _mm_or_si128(_mm_cmpeq_epi16(block, wanted),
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

// The bits of the bytes of |block| in [low, high] (-128 to 127), taken as
// signed.
__attribute__((target("sse2"), always_inline)) inline unsigned int bytesBetween(__m128i block,
                                                                                int low, int high) {
  const __m128i all = _mm_cmpeq_epi8(block, block);
  const __m128i above =
      low == -128 ? all : _mm_cmpgt_epi8(block, _mm_set1_epi8(static_cast<char>(low - 1)));
  const __m128i below =
      high == 127 ? all : _mm_cmplt_epi8(block, _mm_set1_epi8(static_cast<char>(high + 1)));
  return static_cast<unsigned int>(_mm_movemask_epi8(_mm_and_si128(above, below)));
}

// A block of 16 bytes from a sequence start is taken up to the first byte
// that has no place in the allowed forms (then the wide loop ends there), or
// else up to the sequence that runs past the block (the next block starts
// with it). Every lead taken must be followed by the continuation bytes it
// needs, and no other continuation bytes may stand there; otherwise the
// wide loop ends where the block starts.
__attribute__((target("sse2"))) int findUtf8BmpRunSse2(const unsigned char* data, int p, int size,
                                                       int* count) {
  int n = 0;
  while (p + 16 <= size) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    if (_mm_movemask_epi8(block) == 0) {  // ASCII only
      n += 16;
      p += 16;
      continue;
    }
    const unsigned int ascii = bytesBetween(block, 0, 127);
    const unsigned int continuation = bytesBetween(block, -128, -65);  // 0x80-0xBF
    const unsigned int below0xA0 = bytesBetween(block, -128, -97);     // 0x80-0x9F
    const unsigned int lead2 = bytesBetween(block, -62, -33);          // 0xC2-0xDF
    const unsigned int lead3 = bytesBetween(block, -32, -17);          // 0xE0-0xEF
    const unsigned int e0 = bytesBetween(block, -32, -32);
    const unsigned int ed = bytesBetween(block, -19, -19);
    const unsigned int other = ~(ascii | continuation | lead2 | lead3) & 0xFFFF;
    const unsigned int late = (lead2 & 0x8000) | (lead3 & 0xC000);
    unsigned int end = 16;
    bool last = false;
    if (other != 0) {
      end = __builtin_ctz(other);
      last = true;
    }
    if (late != 0 && static_cast<unsigned int>(__builtin_ctz(late)) < end) {
      end = __builtin_ctz(late);
      last = false;
    }
    const unsigned int inside = (1u << end) - 1;
    const unsigned int leads2 = lead2 & inside;
    const unsigned int leads3 = lead3 & inside;
    const unsigned int expected = (leads2 << 1) | (leads3 << 1) | (leads3 << 2);
    const unsigned int badSecond =
        (((e0 & inside) << 1) & below0xA0) | (((ed & inside) << 1) & continuation & ~below0xA0);
    if (end == 0 || expected != (continuation & inside) || badSecond != 0) break;
    n += __builtin_popcount((ascii & inside) | leads2 | leads3);
    p += static_cast<int>(end);
    if (last) break;
  }
  int rest = 0;
  p = findUtf8BmpRunPlain(data, p, size, &rest);
  *count = n + rest;
  return p;
}

// What the UTF-8 forms of eight units below 0x10000 need.
struct Utf8Classes {
  __m128i ascii;  // lanes of units below 0x80
  __m128i small;  // below 0x800
  __m128i surrogate;
};

__attribute__((target("sse2"), always_inline)) inline Utf8Classes classesOf(__m128i units) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i highBits = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xF800)));
  return {_mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))), zero),
          _mm_cmpeq_epi16(highBits, zero),
          _mm_cmpeq_epi16(highBits, _mm_set1_epi16(static_cast<short>(0xD800)))};
}

// Eight units at a time: a block of two-byte units is written whole, a
// block of ASCII packed, any other block without surrogates as one form of
// up to four bytes per unit (its lead, second and third bytes), each stored
// where the unit's UTF-8 starts and overwritten by the next unit's. A block
// with a surrogate, and the last blocks, where room for the overlap runs
// out, go to the plain loop.
__attribute__((target("sse2"))) int utf8OfBmpUnitsSse2(const unsigned char* data, int p, int size,
                                                       unsigned char* out, int room, int* written) {
  const __m128i low6 = _mm_set1_epi16(0x3F);
  const __m128i continuation = _mm_set1_epi16(0x80);
  unsigned char* at = out;
  unsigned char* const end = out + room;
  // Eight units take 24 bytes at most; the last form stored overlaps by 3.
  while (p + 16 <= size && end - at >= 27) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    const Utf8Classes classes = classesOf(units);
    if (_mm_movemask_epi8(classes.surrogate) != 0) break;
    const int ascii = _mm_movemask_epi8(classes.ascii);
    if (ascii == 0xFFFF) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(units, units));
      at += 8;
      p += 16;
      continue;
    }
    const __m128i two = _mm_andnot_si128(classes.ascii, classes.small);
    const __m128i lastBits = _mm_or_si128(_mm_and_si128(units, low6), continuation);
    const __m128i middleBits =
        _mm_or_si128(_mm_and_si128(_mm_srli_epi16(units, 6), low6), continuation);
    if (_mm_movemask_epi8(two) == 0xFFFF) {
      const __m128i lead = _mm_or_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0xC0));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                       _mm_or_si128(lead, _mm_slli_epi16(lastBits, 8)));
      at += 16;
      p += 16;
      continue;
    }
    const __m128i three = _mm_andnot_si128(classes.small, _mm_cmpeq_epi16(units, units));
    const __m128i lead = _mm_or_si128(
        _mm_or_si128(
            _mm_and_si128(classes.ascii, units),
            _mm_and_si128(two, _mm_or_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0xC0)))),
        _mm_and_si128(three, _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xE0))));
    const __m128i second =
        _mm_or_si128(_mm_and_si128(two, lastBits), _mm_and_si128(three, middleBits));
    const __m128i firstTwo = _mm_or_si128(lead, _mm_slli_epi16(second, 8));
    const __m128i third = _mm_and_si128(three, lastBits);
    // 3 less one for each of the two tests a unit passes.
    const __m128i sizes =
        _mm_add_epi16(_mm_add_epi16(_mm_set1_epi16(3), classes.ascii), classes.small);
    alignas(16) std::uint32_t forms[8];
    alignas(16) std::uint16_t formSizes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(forms), _mm_unpacklo_epi16(firstTwo, third));
    _mm_store_si128(reinterpret_cast<__m128i*>(forms + 4), _mm_unpackhi_epi16(firstTwo, third));
    _mm_store_si128(reinterpret_cast<__m128i*>(formSizes), sizes);
    for (int i = 0; i < 8; ++i) {
      std::memcpy(at, &forms[i], 4);
      at += formSizes[i];
    }
    p += 16;
  }
  int rest = 0;
  p = utf8OfBmpUnitsPlain(data, p, size, at, &rest);
  *written = static_cast<int>(at - out) + rest;
  return p;
}

// The sizes of eight units at a time, summed in 16-bit lanes for a stretch
// of blocks that cannot overflow them.
__attribute__((target("sse2"))) int measureUtf8OfBmpUnitsSse2(const unsigned char* data, int p,
                                                              int size, std::int64_t* bytes) {
  constexpr int kBlocksPerSum = 8192;  // 3 x 8192 per lane fits 16 bits
  std::int64_t n = 0;
  bool surrogate = false;
  while (!surrogate && p + 16 <= size) {
    __m128i sums = _mm_setzero_si128();
    for (int block = 0; block < kBlocksPerSum && p + 16 <= size; ++block, p += 16) {
      const Utf8Classes classes =
          classesOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p)));
      if (_mm_movemask_epi8(classes.surrogate) != 0) {
        surrogate = true;
        break;
      }
      sums = _mm_add_epi16(
          sums, _mm_add_epi16(_mm_add_epi16(_mm_set1_epi16(3), classes.ascii), classes.small));
    }
    alignas(16) std::int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_madd_epi16(sums, _mm_set1_epi16(1)));
    n += static_cast<std::int64_t>(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
  }
  *bytes += n;
  return measureUtf8OfBmpUnitsPlain(data, p, size, bytes);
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

int findUtf8BmpRun(const unsigned char* data, int from, int size, int* count) {
  return goWide() ? findUtf8BmpRunSse2(data, from, size, count)
                  : findUtf8BmpRunPlain(data, from, size, count);
}

int utf8OfBmpUnits(const unsigned char* data, int from, int size, unsigned char* out, int room,
                   int* written) {
  return goWide() ? utf8OfBmpUnitsSse2(data, from, size, out, room, written)
                  : utf8OfBmpUnitsPlain(data, from, size, out, written);
}

int measureUtf8OfBmpUnits(const unsigned char* data, int from, int size, std::int64_t* bytes) {
  return goWide() ? measureUtf8OfBmpUnitsSse2(data, from, size, bytes)
                  : measureUtf8OfBmpUnitsPlain(data, from, size, bytes);
}

}  // namespace internal
}  // namespace quon
