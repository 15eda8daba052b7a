/*
 * Counts UTF-16 code points and walks backward over them, adding to the shared walk the cases
 * where a surrogate pair must be kept whole. Offsets are in bytes, while the wide counting loop
 * works in two-byte units. The backward methods return the offset where the code point starts, or
 * -1 when there is none. On a low surrogate without its high half the strict decoder fails,
 * whereas decodePrevious looks further back.
 */
#include "quon/text/CUTF16CharEncoding.h"

#include <cstdint>

#include "quon/text/internal/TCodecEncodingBodies.h"
#include "quon/text/internal/WideLoops.h"

namespace quon {
namespace internal {

struct UTF16Rules : TVariableWidthWalk<UTF16Codec> {
  static constexpr bool kCanStepBack = true;

  // A surrogate pair: two units of two bytes.
  static int maxCharSize() { return 4; }

  // As the walk counts (a malformed unit counts nothing), with the runs
  // without surrogates, nearly every text, skipped by the wide scan: every
  // made string is counted once.
  static int countChars(const unsigned char* data, int byteLength, int startOffset) {
    // The wide scan reads the bytes as wchar_t, so both the address and the start must be even;
    // otherwise the general walk counts.
    if ((startOffset & 1) != 0 || (reinterpret_cast<std::uintptr_t>(data) & 1) != 0) {
      return TVariableWidthWalk<UTF16Codec>::countChars(data, byteLength, startOffset);
    }
    const wchar_t* units = reinterpret_cast<const wchar_t*>(data);
    // An odd last byte is no unit: 7 bytes give 3 units.
    const int end = byteLength / 2;
    int count = 0;
    for (int i = startOffset / 2; i < end;) {
      const int surrogate = findUnitOrSurrogate(units, i, end, 0xD800);
      count += surrogate - i;
      if (surrogate == end) break;
      // For the units 0061 D83D DE00 DC00 0062 the count is 3: one for each plain unit, one for
      // the pair, none for the lone DC00, which is stepped over alone.
      const bool pair = isHighSurrogate(units[surrogate]) && surrogate + 1 < end &&
                        isLowSurrogate(units[surrogate + 1]);
      count += pair ? 1 : 0;
      i = surrogate + (pair ? 2 : 1);
    }
    return count;
  }

  static int getPreviousOffset(const unsigned char* data, int, int offset) {
    offset = unitBoundary<2>(offset);
    for (int p = offset - 2; p >= 0; p -= 2) {
      unsigned int unit = loadUnit16(data, p);
      if (!isLowSurrogate(unit)) return p;
      // D83D DE00 with offset 4 gives 0, the start of the pair. A low surrogate without a high one
      // before it is passed over.
      if (p >= 2 && isHighSurrogate(loadUnit16(data, p - 2))) return p - 2;
    }
    return -1;
  }

  static int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data, int,
                                  int offset) {
    offset = unitBoundary<2>(offset);
    if (offset < 2) return -1;
    unsigned int unit = loadUnit16(data, offset - 2);
    if (!isLowSurrogate(unit)) {
      *codePoint = unit;
      return offset - 2;
    }
    // A low surrogate in the first unit has no room for a high half before it.
    if (offset < 4) return -1;
    unsigned int high = loadUnit16(data, offset - 4);
    if (!isHighSurrogate(high)) return -1;
    *codePoint = UTF16Codec::combine(high, unit);
    return offset - 4;
  }

  static int decodePrevious(unsigned int* codePoint, const unsigned char* data, int byteLength,
                            int offset) {
    offset = unitBoundary<2>(offset);
    for (int p = offset - 2; p >= 0; p -= 2) {
      // A low surrogate is passed over here; its pair is recognized one step later, from the high
      // half.
      unsigned int unit = loadUnit16(data, p);
      if (!isSurrogate(unit)) {
        *codePoint = unit;
        return p;
      }
      // The low half may lie at or after |offset|: a pair is taken whole.
      if (isHighSurrogate(unit) && p + 4 <= byteLength) {
        unsigned int low = loadUnit16(data, p + 2);
        if (isLowSurrogate(low)) {
          *codePoint = UTF16Codec::combine(unit, low);
          return p;
        }
      }
    }
    return -1;
  }
};

}  // namespace internal

// The member bodies are compiled here, where UTF16Rules is complete; the header only declares it.
template class internal::TCodecEncoding<internal::UTF16Rules>;

}  // namespace quon
