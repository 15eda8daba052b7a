#include "quon/text/Transcode.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF32CharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/StringSize.h"
#include "quon/text/internal/Codecs.h"
#include "quon/text/internal/WideLoops.h"

namespace quon {
namespace {

using internal::Latin1Codec;
using internal::UTF16Codec;
using internal::UTF32Codec;
using internal::UTF8Codec;

// Calls |sink| with every code point of |data|, skipping malformed units as
// decodeNext does. Where two ASCII bytes of UTF-8 follow each other the run
// goes to |asciiRun|(p), which takes it (at least those two bytes) and
// answers where it ended.
template <class From, class Sink, class AsciiRun>
inline void forEachCodePoint(const unsigned char* data, int size, Sink& sink, AsciiRun& asciiRun) {
  int p = 0;
  while (p < size) {
    if (std::is_same<From, UTF8Codec>::value && data[p] < 0x80) {
      if (p + 1 < size && data[p + 1] < 0x80)
        p = asciiRun(p);
      else
        sink(data[p++]);
      continue;
    }
    // Runs of ASCII in UTF-16, two units at a time once they are under way.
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

// A run of ASCII bytes from |p| given to |sink| one by one, four at a time.
template <class Sink>
inline int sinkAscii(const unsigned char* data, int p, int size, Sink& sink) {
  sink(data[p++]);
  while (p + 4 <= size && (internal::loadUnit32(data, p) & 0x80808080u) == 0) {
    sink(data[p]);
    sink(data[p + 1]);
    sink(data[p + 2]);
    sink(data[p + 3]);
    p += 4;
  }
  return p;
}

// The same through an encoding object, 16 code points per call.
template <class Sink>
void forEachCodePoint(const ICharEncoding& from, const unsigned char* data, int size, Sink& sink) {
  unsigned int chunk[16];
  int count = 0;
  int offset = 0;
  do {
    offset = from.decodeForward(chunk, 16, &count, data, size, offset, nullptr);
    for (int i = 0; i < count; ++i) sink(chunk[i]);
  } while (count == 16);
}

// The code point at |p| measured the general way, malformed units skipped
// one at a time; answers the offset after it.
template <class From, class To>
inline int measureOne(const unsigned char* data, int p, int size, TranscodedSize* result) {
  unsigned int codePoint;
  const int step = From::decodeAt(data, p, size, &codePoint);
  if (step < 0) return p + From::kUnit;
  const int bytes = To::encodedSize(codePoint);
  if (bytes > 0) {
    result->byteSize += bytes;
    ++result->length;
  }
  return p + step;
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
  auto asciiRun = [&](int p) {
    const int end = internal::findNonAsciiByte(data, p, size);
    result.byteSize += static_cast<std::int64_t>(end - p) * To::kAsciiSize;
    result.length += end - p;
    return end;
  };
  forEachCodePoint<From>(data, size, sink, asciiRun);
  return result;
}

// |room|: the bytes |out| has, the measured size at least.
template <class From, class To>
int fillDirect(const unsigned char* data, int size, unsigned char* out, int /*room*/) {
  unsigned char* at = out;
  auto sink = [&at](unsigned int codePoint) { at += To::put(codePoint, at); };
  auto asciiRun = [&](int p) {
    if (std::is_same<To, UTF16Codec>::value) {
      const int end = internal::widenAscii(data, p, size, at);
      at += 2 * (end - p);
      return end;
    }
    if (std::is_same<To, UTF8Codec>::value || std::is_same<To, Latin1Codec>::value) {
      const int end = internal::findNonAsciiByte(data, p, size);
      std::memcpy(at, data + p, static_cast<std::size_t>(end - p));
      at += end - p;
      return end;
    }
    return sinkAscii(data, p, size, sink);
  };
  forEachCodePoint<From>(data, size, sink, asciiRun);
  return static_cast<int>(at - out);
}

// UTF-16 into UTF-8 takes a loop of its own: runs of ASCII go to the wide
// narrowing loop, runs of other units below 0x10000 to the wide UTF-8 loop,
// and the units they stop at (surrogates) are decoded one by one.
template <>
int fillDirect<UTF16Codec, UTF8Codec>(const unsigned char* data, int size, unsigned char* out,
                                      int room) {
  unsigned char* at = out;
  unsigned char* const end = out + room;
  const int evenSize = size & ~1;
  int p = 0;
  while (p + 2 <= size) {
    if (p + 4 <= size && (internal::loadUnit32(data, p) & 0xFF80FF80u) == 0) {
      const int next = internal::narrowAscii(data, p, evenSize, at);
      at += (next - p) / 2;
      p = next;
      continue;
    }
    int written = 0;
    const int next =
        internal::utf8OfBmpUnits(data, p, evenSize, at, static_cast<int>(end - at), &written);
    if (next != p) {
      at += written;
      p = next;
      continue;
    }
    unsigned int codePoint;
    const int step = UTF16Codec::decodeAt(data, p, size, &codePoint);
    if (step < 0) {
      p += 2;
      continue;
    }
    at += UTF8Codec::put(codePoint, at);
    p += step;
  }
  return static_cast<int>(at - out);
}

// UTF-8 measured for UTF-16: the wide loop counts runs of code points of
// one to three bytes, two bytes each in UTF-16. (Filling keeps the loop of
// every pair: decoding without branches on the size makes each code point
// wait for the one before it.)
template <>
TranscodedSize measureDirect<UTF8Codec, UTF16Codec>(const unsigned char* data, int size) {
  TranscodedSize result{0, 0};
  int p = 0;
  while (p < size) {
    int run = 0;
    p = internal::findUtf8BmpRun(data, p, size, &run);
    result.byteSize += 2 * static_cast<std::int64_t>(run);
    result.length += run;
    if (p < size) p = measureOne<UTF8Codec, UTF16Codec>(data, p, size, &result);
  }
  return result;
}

template <>
TranscodedSize measureDirect<UTF16Codec, UTF8Codec>(const unsigned char* data, int size) {
  TranscodedSize result{0, 0};
  const int evenSize = size & ~1;
  int p = 0;
  while (p + 2 <= size) {
    const int next = internal::measureUtf8OfBmpUnits(data, p, evenSize, &result.byteSize);
    result.length += (next - p) / 2;
    p = next;
    if (p + 2 <= size) p = measureOne<UTF16Codec, UTF8Codec>(data, p, size, &result);
  }
  return result;
}

using MeasureFunction = TranscodedSize (*)(const unsigned char*, int);
using FillFunction = int (*)(const unsigned char*, int, unsigned char*, int);

// The direct loops by source (row) and target (column), in the order of
// directIndex.
template <class From>
struct DirectRow {
  MeasureFunction measure[4] = {&measureDirect<From, UTF8Codec>, &measureDirect<From, UTF16Codec>,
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
constexpr const FillFunction* kDirectFill[4] = {kFromUTF8.fill, kFromUTF16.fill, kFromUTF32.fill,
                                                kFromLatin1.fill};

// The row or column of an encoding in the tables, -1 for the code page.
int directIndex(const ICharEncoding& encoding) {
  switch (encoding.getId()) {
    case CUTF8CharEncoding::kId:
      return 0;
    case CUTF16CharEncoding::kId:
      return 1;
    case CUTF32CharEncoding::kId:
      return 2;
    case CLatin1CharEncoding::kId:
      return 3;
    default:
      return -1;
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
  if (fromIndex >= 0 && toIndex >= 0)
    return kDirectFill[fromIndex][toIndex](bytes, byteSize, out, room);
  // Encoding objects check the room they write into.
  int offset = 0;
  auto sink = [&](unsigned int codePoint) { offset = to.encode(codePoint, out, room, offset); };
  forEachCodePoint(from, bytes, byteSize, sink);
  return offset;
}

TranscodedSize measureTranscoded(const IString& source, const ICharEncoding& target) {
  P<ICharEncoding> from = source.getEncoding();
  return measureTranscoded(*from, source.getData(), source.getByteSize(), target);
}

void writeTranscoded(const IString& source, const ICharEncoding& target, unsigned char* out,
                     int textSize) {
  P<ICharEncoding> from = source.getEncoding();
  const void* data = source.getData();
  int byteSize = source.getByteSize();
  // Well-formed text in its own encoding comes back byte for byte.
  if (from->getId() == target.getId() && textSize == byteSize)
    std::memcpy(out, data, static_cast<std::size_t>(byteSize));
  else
    transcodeInto(*from, data, byteSize, target, out, textSize);
}

TranscodedText transcode(const IString& source, const ICharEncoding& target) {
  TranscodedSize size = measureTranscoded(source, target);
  const int zeroSize = target.getEncodedSize(0);
  const int bufferSize = stringBufferSize(size.byteSize, zeroSize);
  const int textSize = bufferSize - zeroSize;
  unsigned char* buffer = static_cast<unsigned char*>(::operator new(bufferSize));
  writeTranscoded(source, target, buffer, textSize);
  target.encode(0, buffer, bufferSize, textSize);
  // A code point takes a byte at least: the length fits when the size does.
  return {buffer, textSize, static_cast<int>(size.length)};
}

}  // namespace quon
