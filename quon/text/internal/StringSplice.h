#ifndef QUON_TEXT_INTERNAL_STRINGSPLICE_H
#define QUON_TEXT_INTERNAL_STRINGSPLICE_H

#include <cstdint>
#include <cstring>

#include "quon/core/P.h"
#include "quon/text/CString.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/TCharSet.h"
#include "quon/text/internal/StringBlock.h"
#include "quon/text/internal/TextArgument.h"

namespace quon {
namespace internal {

// The code points that a building operation inserts: a text, or one code
// point.
class Insertion {
 public:
  explicit Insertion(const TextArgument& text);
  explicit Insertion(unsigned int codePoint);

  // Measures the insertion in |encoding| by the rule of measureEncoded
  // (BuiltEncoding.h). False when a code point has no form there but UTF-8
  // holds it: the operation then runs again on a UTF-8 copy of the
  // receiver. Code points above 0x10FFFF are dropped, so that the copy never
  // needs another one.
  bool measure(const ICharEncoding& encoding);
  // Bytes and code points measured (re-encoded, a text may outgrow an int).
  std::int64_t byteSize() const { return byteSize_; }
  std::int64_t length() const { return length_; }
  // Writes the measured code points at |offset| of |buffer|; returns the
  // offset behind them.
  int write(unsigned char* buffer, int bufferSize, int offset) {
    if (byteSize_ > kEncoded) return writeLong(buffer, bufferSize, offset);
    // Short and written at every range: copied without a call.
    for (int i = 0; i < byteSize_; ++i) buffer[offset + i] = encoded_[i];
    return offset + static_cast<int>(byteSize_);
  }

 private:
  // Short insertions are encoded once and copied into every place.
  static constexpr int kEncoded = 64;

  CodePointReader reader();
  int writeLong(unsigned char* buffer, int bufferSize, int offset);

  TextArgument text_;
  unsigned int codePoint_;
  bool isText_;
  const ICharEncoding* encoding_;
  std::int64_t byteSize_;
  std::int64_t length_;
  unsigned char encoded_[kEncoded];
};

// A range of the receiver that a building operation replaces.
struct SpliceRange {
  StringPosition from;
  StringPosition to;
};

// Builds a new string from |receiver| with every range that |findNext|
// yields replaced by |insertion|. findNext(target, from, number, &range)
// gives range number |number| of |target| at or after |from| (START first,
// then the end of the previous range) and returns false when there is none
// left; it is asked once more for every range when the buffer is filled, and
// on the UTF-8 copy when the insertion does not fit the receiver's encoding.
// No range: the receiver itself. The text is sized exactly, in 64 bits,
// before it is filled (a result too large for a string raises
// std::bad_alloc first); the bytes between the ranges are copied as they
// stand.
template <class FindNext>
P<IString> splice(const IString& receiver, FindNext& findNext, Insertion& insertion) {
  int ranges = 0;
  std::int64_t removedBytes = 0;
  std::int64_t removedLength = 0;
  SpliceRange range;
  for (StringPosition from = StringPosition::START; findNext(receiver, from, ranges, &range);
       from = range.to) {
    ++ranges;
    removedBytes += range.to.offset - range.from.offset;
    removedLength += range.to.index - range.from.index;
  }
  if (ranges == 0) return P<IString>(const_cast<IString*>(&receiver));
  P<ICharEncoding> encoding = receiver.getEncoding();
  if (!insertion.measure(*encoding)) return splice(*CString::toUTF8(receiver), findNext, insertion);

  StringBlock block(*encoding,
                    receiver.getByteSize() - removedBytes + ranges * insertion.byteSize());
  const int byteSize = block.byteSize();
  // Every code point takes a byte at least: the length fits when the size does.
  const int length =
      static_cast<int>(receiver.getLength() - removedLength + ranges * insertion.length());
  unsigned char* buffer = block.text();
  const unsigned char* data = static_cast<const unsigned char*>(receiver.getData());
  int out = 0;
  StringPosition from = StringPosition::START;
  for (int i = 0; i < ranges && findNext(receiver, from, i, &range); ++i, from = range.to) {
    int kept = range.from.offset - from.offset;
    std::memcpy(buffer + out, data + from.offset, static_cast<std::size_t>(kept));
    out = insertion.write(buffer, byteSize, out + kept);
  }
  std::memcpy(buffer + out, data + from.offset,
              static_cast<std::size_t>(receiver.getByteSize() - from.offset));
  return block.makeString<CString>(length, encoding.get());
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_STRINGSPLICE_H
