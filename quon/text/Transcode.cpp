#include "quon/text/Transcode.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF32CharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/Codecs.h"
#include "quon/text/IString.h"
#include "quon/text/StringSize.h"

namespace quon {
namespace {

using internal::Latin1Codec;
using internal::UTF16Codec;
using internal::UTF32Codec;
using internal::UTF8Codec;

// Calls |sink| with every code point of |data|, skipping malformed units as
// decodeNext does.
template <class From, class Sink>
inline void forEachCodePoint(const unsigned char* data, int size, Sink& sink) {
  int p = 0;
  while (p < size) {
    // Runs of ASCII, four bytes (UTF-8) or two units (UTF-16) at a time once
    // they are under way.
    if (std::is_same<From, UTF8Codec>::value && data[p] < 0x80) {
      sink(data[p++]);
      while (p + 4 <= size && (internal::loadUnit32(data, p) & 0x80808080u) == 0) {
        sink(data[p]);
        sink(data[p + 1]);
        sink(data[p + 2]);
        sink(data[p + 3]);
        p += 4;
      }
      continue;
    }
    if (std::is_same<From, UTF16Codec>::value && p + 2 <= size &&
        internal::loadUnit16(data, p) < 0x80) {
      sink(data[p]);
      p += 2;
      while (p + 4 <= size && (internal::loadUnit32(data, p) & 0xFF80FF80u) == 0) {
        sink(data[p]);
        sink(data[p + 2]);
        p += 4;
      }
      continue;
    }
    unsigned int codePoint;
    int step = From::decodeAt(data, p, size, &codePoint);
    if (step < 0) {
      p += From::kUnit;
      continue;
    }
    sink(codePoint);
    p += step;
  }
}

// The same through an encoding object, 16 code points per call.
template <class Sink>
void forEachCodePoint(const ICharEncoding& from, const unsigned char* data, int size,
                      Sink& sink) {
  unsigned int chunk[16];
  int count = 0;
  int offset = 0;
  do {
    offset = from.decodeForward(chunk, 16, &count, data, size, offset, nullptr);
    for (int i = 0; i < count; ++i) sink(chunk[i]);
  } while (count == 16);
}

template <class From, class To>
TranscodedSize measureDirect(const unsigned char* data, int size) {
  TranscodedSize result{0, 0};
  auto sink = [&result](unsigned int codePoint) {
    int bytes = To::encodedSize(codePoint);
    if (bytes > 0) {
      result.byteSize += bytes;
      ++result.length;
    }
  };
  forEachCodePoint<From>(data, size, sink);
  return result;
}

template <class From, class To>
int fillDirect(const unsigned char* data, int size, unsigned char* out) {
  unsigned char* at = out;
  auto sink = [&at](unsigned int codePoint) { at += To::put(codePoint, at); };
  forEachCodePoint<From>(data, size, sink);
  return static_cast<int>(at - out);
}

using MeasureFunction = TranscodedSize (*)(const unsigned char*, int);
using FillFunction = int (*)(const unsigned char*, int, unsigned char*);

// The direct loops by source (row) and target (column), in the order of
// directIndex.
template <class From>
struct DirectRow {
  MeasureFunction measure[4] = {&measureDirect<From, UTF8Codec>,
                                &measureDirect<From, UTF16Codec>,
                                &measureDirect<From, UTF32Codec>,
                                &measureDirect<From, Latin1Codec>};
  FillFunction fill[4] = {&fillDirect<From, UTF8Codec>, &fillDirect<From, UTF16Codec>,
                          &fillDirect<From, UTF32Codec>, &fillDirect<From, Latin1Codec>};
};

constexpr DirectRow<UTF8Codec> kFromUTF8{};
constexpr DirectRow<UTF16Codec> kFromUTF16{};
constexpr DirectRow<UTF32Codec> kFromUTF32{};
constexpr DirectRow<Latin1Codec> kFromLatin1{};
constexpr const MeasureFunction* kDirectMeasure[4] = {kFromUTF8.measure, kFromUTF16.measure,
                                                      kFromUTF32.measure, kFromLatin1.measure};
constexpr const FillFunction* kDirectFill[4] = {kFromUTF8.fill, kFromUTF16.fill,
                                                kFromUTF32.fill, kFromLatin1.fill};

// The row or column of an encoding in the tables, -1 for the code page.
int directIndex(const ICharEncoding& encoding) {
  switch (encoding.getId()) {
    case CUTF8CharEncoding::kId: return 0;
    case CUTF16CharEncoding::kId: return 1;
    case CUTF32CharEncoding::kId: return 2;
    case CLatin1CharEncoding::kId: return 3;
    default: return -1;
  }
}

}  // namespace

TranscodedSize measureTranscoded(const ICharEncoding& from, const void* data, int byteSize,
                                 const ICharEncoding& to) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  int fromIndex = directIndex(from);
  int toIndex = directIndex(to);
  if (fromIndex >= 0 && toIndex >= 0) return kDirectMeasure[fromIndex][toIndex](bytes, byteSize);
  TranscodedSize result{0, 0};
  auto sink = [&](unsigned int codePoint) {
    int size = to.getEncodedSize(codePoint);
    if (size > 0) {
      result.byteSize += size;
      ++result.length;
    }
  };
  forEachCodePoint(from, bytes, byteSize, sink);
  return result;
}

int transcodeInto(const ICharEncoding& from, const void* data, int byteSize,
                  const ICharEncoding& to, unsigned char* out, int room) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  int fromIndex = directIndex(from);
  int toIndex = directIndex(to);
  if (fromIndex >= 0 && toIndex >= 0) return kDirectFill[fromIndex][toIndex](bytes, byteSize, out);
  // Encoding objects check the room they write into.
  int offset = 0;
  auto sink = [&](unsigned int codePoint) { offset = to.encode(codePoint, out, room, offset); };
  forEachCodePoint(from, bytes, byteSize, sink);
  return offset;
}

TranscodedText transcode(const IString& source, const ICharEncoding& target) {
  P<ICharEncoding> from = source.getEncoding();
  const void* data = source.getData();
  int byteSize = source.getByteSize();
  TranscodedSize size = measureTranscoded(*from, data, byteSize, target);
  const int zeroSize = target.getEncodedSize(0);
  const int bufferSize = internal::stringBufferSize(size.byteSize, zeroSize);
  const int textSize = bufferSize - zeroSize;
  unsigned char* buffer = static_cast<unsigned char*>(::operator new(bufferSize));
  // Well-formed text in its own encoding comes back byte for byte.
  if (from->getId() == target.getId() && textSize == byteSize)
    std::memcpy(buffer, data, static_cast<std::size_t>(byteSize));
  else
    transcodeInto(*from, data, byteSize, target, buffer, textSize);
  target.encode(0, buffer, bufferSize, textSize);
  // A code point takes a byte at least: the length fits when the size does.
  return {buffer, textSize, static_cast<int>(size.length)};
}

}  // namespace quon
