/*
 * Collects text as encoded bytes in buffer_, with size_ counting bytes and length_ counting code
 * points; every append must advance both. Appends call reserve first, which calls grow when the
 * capacity is short, and then write at size_. UTF-16 has short paths of its own, while other
 * encodings go through appendCodePoint, which may move the whole text to UTF-8 midway. finish
 * copies the bytes out, so appending can go on afterwards.
 */
#include "quon/text/internal/TextBuilder.h"

#include <cstring>
#include <new>

#include "quon/text/CString.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/internal/CopyBytes.h"
#include "quon/text/internal/StringBlock.h"

namespace quon {
namespace internal {

TextBuilder::TextBuilder(const P<ICharEncoding>& encoding, int reserveBytes)
    : encoding_(encoding.get()),
      encodingId_(encoding->getId()),
      utf16_(encodingId_ == CUTF16CharEncoding::kId),
      maxCharSize_(encoding->getMaxCharSize()),
      buffer_(room_),
      size_(0),
      capacity_(kRoom),
      length_(0) {
  reserve(reserveBytes);
}

TextBuilder::~TextBuilder() {
  if (onHeap()) ::operator delete(buffer_);
}

void TextBuilder::grow(long long needed) {
  // The limit keeps sizes within int. Doubling runs in long long, so it can pass the limit without
  // overflow and is then cut back: 700 bytes needed from 256 gives 512, then 1024.
  if (needed > 0x7FFFFFF0LL) throw std::bad_alloc();
  long long capacity = capacity_;
  while (capacity < needed) capacity *= 2;
  if (capacity > 0x7FFFFFF0LL) capacity = 0x7FFFFFF0LL;
  // Allocated before any member changes, so a failure leaves the builder as it was.
  unsigned char* grown =
      static_cast<unsigned char*>(::operator new(static_cast<std::size_t>(capacity)));
  if (size_ > 0) std::memcpy(grown, buffer_, static_cast<std::size_t>(size_));
  // onHeap() compares buffer_ with room_, so the old buffer must be released before buffer_ is
  // replaced.
  if (onHeap()) ::operator delete(buffer_);
  buffer_ = grown;
  capacity_ = static_cast<int>(capacity);
}

void TextBuilder::switchToUTF8() {
  // Borrows buffer_ and needs the old encoding_, so it comes before the members change.
  P<IString> built = CString::make(buffer_, size_, length_, false, encoding_, CString::kBorrow);
  P<IString> utf8 = CString::toUTF8(*built);
  encoding_ = getUTF8Encoding().get();
  encodingId_ = encoding_->getId();
  utf16_ = false;
  maxCharSize_ = encoding_->getMaxCharSize();
  // With size_ at 0, a grow in the next line does not copy the old text. length_ stays, since only
  // the bytes change.
  size_ = 0;
  reserve(utf8->getByteSize());
  std::memcpy(buffer_, utf8->getData(), static_cast<std::size_t>(utf8->getByteSize()));
  size_ = utf8->getByteSize();
}

void TextBuilder::appendCodePoint(unsigned int codePoint) {
  // Below 0xD800 a code point is one unit equal to its value; the rest takes the general path.
  if (utf16_ && codePoint < 0xD800) {
    reserve(2);
    wchar_t unit = static_cast<wchar_t>(codePoint);
    std::memcpy(buffer_ + size_, &unit, 2);
    size_ += 2;
    ++length_;
    return;
  }
  if (encoding_->getEncodedSize(codePoint) == 0) {
    // UTF-8 cannot hold it either: dropped, as transcoding drops it.
    if (codePoint > 0x10FFFF) return;
    switchToUTF8();
  }
  // Comes after a possible switch, because maxCharSize_ may have changed.
  reserve(maxCharSize_);
  size_ = encoding_->encode(codePoint, buffer_, capacity_, size_);
  ++length_;
}

void TextBuilder::appendRepeated(char c, long long count) {
  if (count <= 0) return;
  if (utf16_) {
    reserve(2 * count);
    wchar_t* out = reinterpret_cast<wchar_t*>(buffer_ + size_);
    for (long long i = 0; i < count; ++i) out[i] = static_cast<wchar_t>(c);
    size_ += static_cast<int>(2 * count);
    length_ += static_cast<int>(count);
    return;
  }
  // Room for the widest case at once, so that the loop below never has to grow the buffer.
  reserve(count * maxCharSize_);
  for (long long i = 0; i < count; ++i) appendCodePoint(static_cast<unsigned char>(c));
}

void TextBuilder::appendLatin1(const char* text, int length) {
  if (utf16_) {
    reserve(2LL * length);
    wchar_t* out = reinterpret_cast<wchar_t*>(buffer_ + size_);
    // The cast keeps byte 0xE9 at 0x00E9; a signed char would widen to 0xFFE9.
    for (int i = 0; i < length; ++i) out[i] = static_cast<unsigned char>(text[i]);
    size_ += 2 * length;
    length_ += length;
    return;
  }
  for (int i = 0; i < length; ++i) appendCodePoint(static_cast<unsigned char>(text[i]));
}

void TextBuilder::appendPlainUTF16(const wchar_t* units, int count) {
  if (!utf16_) {
    for (int i = 0; i < count; ++i) appendCodePoint(units[i]);
    return;
  }
  reserve(2LL * count);
  std::memcpy(buffer_ + size_, units, 2 * static_cast<std::size_t>(count));
  size_ += 2 * count;
  length_ += count;
}

void TextBuilder::appendRange(const IString& source, StringPosition from, StringPosition to) {
  // END has to become a real position before offsets and indexes can be subtracted.
  to = resolveEnd(source, to);
  if (to.offset <= from.offset) return;
  if (source.getEncodingId() == encodingId_) {
    const int bytes = to.offset - from.offset;
    reserve(bytes);
    copyBytes(buffer_ + size_, static_cast<const unsigned char*>(source.getData()) + from.offset,
              static_cast<std::size_t>(bytes));
    size_ += bytes;
    length_ += to.index - from.index;
    return;
  }
  // appendCodePoint may switch to UTF-8 during this loop; the reader is not affected, as it reads
  // only |source|.
  CodePointReader reader(source, from, to.index);
  while (reader.next()) appendCodePoint(reader.current());
}

P<IString> TextBuilder::finish() const {
  return StringBlock::copy<CString>(*encoding_, buffer_, size_, length_, encoding_);
}

}  // namespace internal
}  // namespace quon
