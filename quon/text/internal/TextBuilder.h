#ifndef QUON_TEXT_INTERNAL_TEXTBUILDER_H
#define QUON_TEXT_INTERNAL_TEXTBUILDER_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"
#include "quon/text/StringPosition.h"

namespace quon {
namespace internal {

// Builds one new string piece by piece in one buffer that doubles until the
// text fits, for operations that cannot size their result in advance (the
// formatter, escaping and unescaping of URIs). The first buffer is the
// builder's own room, so that a short text costs no allocation until it
// becomes a string. The result is the string that
// concatenating the pieces onto an empty string of the start encoding would
// give: it stays in that encoding until a code point arrives that has no
// form there but one in UTF-8 (a surrogate value in UTF-16), from which on
// the whole text is UTF-8. Code points above 0x10FFFF that the encoding
// cannot hold are dropped.
//
//   TextBuilder out(getUTF16Encoding());
//   out.appendLatin1("x=", 2);
//   out.appendString(*value);
//   String text = out.finish();
class TextBuilder {
 public:
  // |reserveBytes| is a first guess of the size, 0 for none. |encoding| is
  // one of the shared encodings, which live until the process ends.
  explicit TextBuilder(const P<ICharEncoding>& encoding, int reserveBytes = 0);
  TextBuilder(const TextBuilder&) = delete;
  TextBuilder& operator=(const TextBuilder&) = delete;
  ~TextBuilder();

  void appendCodePoint(unsigned int codePoint);
  // |count| copies of the ASCII character |c|.
  void appendRepeated(char c, long long count);
  // |length| bytes, each the code point of its value.
  void appendLatin1(const char* text, int length);
  // |count| UTF-16 units that hold no surrogate, each one code point.
  void appendPlainUTF16(const wchar_t* units, int count);
  // The code points of |source| in [from, to) (END: its end).
  void appendRange(const IString& source, StringPosition from, StringPosition to);
  void appendString(const IString& source) {
    appendRange(source, StringPosition::START, StringPosition::END);
  }

  // Code points written so far.
  int length() const { return length_; }

  // The text so far as a new string, zero-terminated, in one block with its
  // object; the builder keeps its text.
  P<IString> finish() const;

 private:
  // Makes room for |bytes| more bytes and an encoded 0 (and one more code
  // point of the widest form).
  void reserve(long long bytes) {
    const long long needed = size_ + bytes + 2LL * maxCharSize_;
    if (needed > capacity_) grow(needed);
  }
  // Moves the text into a buffer of |needed| bytes at least.
  void grow(long long needed);
  void switchToUTF8();
  bool isUTF16() const { return utf16_; }
  bool onHeap() const { return buffer_ != room_; }

  // Bytes of the builder's own room: most formatted texts and URI parts.
  static constexpr int kRoom = 256;

  // Not counted: a shared encoding.
  ICharEncoding* encoding_;
  std::uint32_t encodingId_;
  bool utf16_;
  int maxCharSize_;
  unsigned char* buffer_;
  int size_;
  int capacity_;
  int length_;
  unsigned char room_[kRoom];
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TEXTBUILDER_H
