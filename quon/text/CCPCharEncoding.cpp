#include "quon/text/CCPCharEncoding.h"

#include <atomic>
#include <climits>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/text/internal/Codecs.h"
#include "quon/text/internal/TCodecEncodingBodies.h"
#include "quon/text/internal/WideLoops.h"

namespace quon {
namespace {

// The run time's form of |codePoint| in |scratch|: its byte count, or 0.
int toMultibyte(unsigned int codePoint, char (&scratch)[MB_LEN_MAX]) {
  // ASCII is itself in every code page the run time supports (lead and
  // trail bytes of double-byte pages start at 0x40 only after a lead byte
  // from 0x81), and the run time's call costs far more than the test.
  if (codePoint < 0x80) {
    scratch[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint > 0xFFFF) return 0;
  int size = std::wctomb(scratch, static_cast<wchar_t>(codePoint));
  return size > 0 ? size : 0;
}

[[noreturn]] void cannotStepBack() { throw CMethodNotImplementedError(String(), nullptr, nullptr); }

}  // namespace

namespace internal {

struct CPCodec {
  static constexpr int kUnit = 1;

  static int decodeAt(const unsigned char* data, int p, int limit, unsigned int* codePoint) {
    // The result is the character's byte count, not the next offset; -1 stands for the end of the
    // data as well as for an invalid or cut-off sequence.
    if (p >= limit) return -1;
    wchar_t wide = 0;
    int size = std::mbtowc(&wide, reinterpret_cast<const char*>(data + p),
                           static_cast<std::size_t>(limit - p));
    if (size < 0) return -1;
    // mbtowc reports 0, not a length, for the zero character, and a caller advancing by 0 would
    // never move on.
    if (size == 0) {
      // The zero character: its size is that of the code page's zero.
      char scratch[MB_LEN_MAX];
      size = toMultibyte(0, scratch);
      if (size < 1) size = 1;
      if (limit - p < size) return -1;
    }
    *codePoint = static_cast<unsigned int>(static_cast<unsigned short>(wide));
    return size;
  }
};

struct CPRules : TVariableWidthWalk<CPCodec> {
  static constexpr bool kCanStepBack = false;

  // A function, not a constant, since MB_CUR_MAX changes with the locale.
  static int maxCharSize() { return static_cast<int>(MB_CUR_MAX); }

  static int encode(unsigned int codePoint, unsigned char* buffer, int bufferSize, int offset) {
    // Converted aside first, so that a failing or unfitting conversion
    // leaves the buffer untouched.
    char scratch[MB_LEN_MAX];
    int size = toMultibyte(codePoint, scratch);
    // An unchanged offset tells the caller that nothing was written.
    if (size == 0 || size > bufferSize - offset) return offset;
    std::memcpy(buffer + offset, scratch, static_cast<std::size_t>(size));
    return offset + size;
  }

  static int getEncodedSize(unsigned int codePoint) { return codePointCPBytes(codePoint); }

  static int getPreviousOffset(const unsigned char*, int, int) { cannotStepBack(); }
  static int decodePreviousStrict(unsigned int*, const unsigned char*, int, int) {
    cannotStepBack();
  }
  static int decodePrevious(unsigned int*, const unsigned char*, int, int) { cannotStepBack(); }
};

}  // namespace internal

int codePointCPBytes(unsigned int codePoint) {
  char scratch[MB_LEN_MAX];
  return toMultibyte(codePoint, scratch);
}

namespace {

// The code-page forms of the units 0x80-0xFF for one code page of the run
// time, as the encoding writes them there. One is made for each code page
// the process meets and kept for its life, so that a thread may go on
// reading one while another makes the next.
struct HighUnitForms {
  unsigned int codePage;
  const HighUnitForms* older;
  unsigned char size[128];
  unsigned char bytes[128][MB_LEN_MAX];
};

std::atomic<const HighUnitForms*> g_newestForms{nullptr};

// The forms for the calling thread's current code page.
const HighUnitForms& highUnitForms() {
  const unsigned int codePage = ___lc_codepage_func();
  const HighUnitForms* newest = g_newestForms.load(std::memory_order_acquire);
  for (const HighUnitForms* forms = newest; forms; forms = forms->older) {
    if (forms->codePage == codePage) return *forms;
  }
  HighUnitForms* made = new HighUnitForms;
  made->codePage = codePage;
  for (unsigned int unit = 0x80; unit < 0x100; ++unit) {
    made->size[unit - 0x80] = static_cast<unsigned char>(
        internal::CPRules::encode(unit, made->bytes[unit - 0x80], MB_LEN_MAX, 0));
  }
  made->older = newest;
  while (!g_newestForms.compare_exchange_weak(made->older, made, std::memory_order_release,
                                              std::memory_order_relaxed)) {
  }
  return *made;
}

}  // namespace

int utf16ToCodePage(const wchar_t* units, int count, unsigned char* out) {
  const HighUnitForms& forms = highUnitForms();
  const int maxCharSize = internal::CPRules::maxCharSize();
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(units);
  int size = 0;
  for (int i = 0; i < count; ++i) {
    const unsigned int unit = units[i];
    if (unit < 0x80) {
      // ASCII is itself in every code page.
      const int end = internal::narrowAscii(bytes, 2 * i, 2 * count, out + size) / 2;
      size += end - i;
      i = end - 1;
    } else if (unit < 0x100) {
      const int formSize = forms.size[unit - 0x80];
      std::memcpy(out + size, forms.bytes[unit - 0x80], static_cast<std::size_t>(formSize));
      size += formSize;
    } else if (!internal::isSurrogate(unit)) {
      size = internal::CPRules::encode(unit, out, size + maxCharSize, size);
    } else if (internal::isHighSurrogate(unit) && i + 1 < count &&
               internal::isLowSurrogate(units[i + 1])) {
      ++i;  // a pair: above 0xFFFF, which no code page holds
    }
  }
  out[size] = 0;  // the zero character, ASCII too
  return size;
}

template class internal::TCodecEncoding<internal::CPRules>;

}  // namespace quon
