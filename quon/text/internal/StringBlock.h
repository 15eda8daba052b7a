#ifndef QUON_TEXT_INTERNAL_STRINGBLOCK_H
#define QUON_TEXT_INTERNAL_STRINGBLOCK_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "quon/core/Check.h"
#include "quon/core/P.h"
#include "quon/text/CString.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/StringSize.h"
#include "quon/text/Transcode.h"
#include "quon/text/internal/CopyBytes.h"

namespace quon {
namespace internal {

// One heap block for a new string's object and its own text, which lies
// behind the object: a copied or built string costs one allocation, not two.
// The text is written first, then makeString() puts the string object in
// front of it. Until then the block belongs to this value, which frees it
// when no string was made (an error on the way, or a result not needed
// after all).
//
//   StringBlock block(*encoding, byteSize);
//   std::memcpy(block.text(), data, byteSize);
//   P<IString> copy = block.makeString<CString>(length, encoding);
class StringBlock {
 public:
  // Room for |byteSize| bytes of text in |encoding| and its encoded 0;
  // std::bad_alloc when that is more than a string holds.
  StringBlock(const ICharEncoding& encoding, std::int64_t byteSize)
      : encoding_(encoding), zeroSize_(encoding.getEncodedSize(0)) {
    const int bufferSize = stringBufferSize(byteSize, zeroSize_);
    byteSize_ = bufferSize - zeroSize_;
    block_ = ::operator new(kObjectRoom + static_cast<std::size_t>(bufferSize));
    text_ = static_cast<unsigned char*>(block_) + kObjectRoom;
  }
  StringBlock(const StringBlock&) = delete;
  StringBlock& operator=(const StringBlock&) = delete;
  ~StringBlock() { ::operator delete(block_); }

  // Where the text goes: byteSize() bytes.
  unsigned char* text() const { return text_; }
  int byteSize() const { return byteSize_; }
  // Keeps the first |byteSize| bytes only: a text that came out shorter
  // than its room.
  void shorten(int byteSize) {
    QUON_DCHECK(byteSize >= 0 && byteSize <= byteSize_);
    byteSize_ = byteSize;
  }

  // The new string S(text, args...) over the byteSize() bytes written, of
  // |length| code points (-1: counted); writes the encoded 0 behind them.
  // The block is the string's from then on.
  template <class S, class... Args>
  P<IString> makeString(int length, Args&&... args) {
    static_assert(sizeof(S) <= kObjectRoom, "a string's object fits before its text");
    encoding_.encode(0, text_, byteSize_ + zeroSize_, byteSize_);
    S* string =
        ::new (block_) S(CString::BlockText(text_, byteSize_, length), std::forward<Args>(args)...);
    block_ = nullptr;
    return P<IString>::adopt(string);
  }

  // A new S(text, args...) holding a copy of the |byteSize| bytes of |data|
  // in |encoding| (-1: up to the encoded 0) of |length| code points (-1:
  // counted).
  template <class S, class... Args>
  static P<IString> copy(const ICharEncoding& encoding, const void* data, int byteSize, int length,
                         Args&&... args) {
    if (byteSize == -1)
      byteSize = encoding.getZeroTerminatedSize(static_cast<const unsigned char*>(data));
    StringBlock block(encoding, byteSize);
    copyBytes(block.text(), data, static_cast<std::size_t>(byteSize));
    return block.makeString<S>(length, std::forward<Args>(args)...);
  }

  // A new S(text, args...) holding the code points of |source| in |target|,
  // without those that |target| cannot hold.
  template <class S, class... Args>
  static P<IString> transcode(const IString& source, const ICharEncoding& target, Args&&... args) {
    const TranscodedSize size = measureTranscoded(source, target);
    StringBlock block(target, size.byteSize);
    writeTranscoded(source, target, block.text(), block.byteSize());
    // A code point takes a byte at least: the length fits when the size does.
    return block.makeString<S>(static_cast<int>(size.length), std::forward<Args>(args)...);
  }

 private:
  // Room for the largest string object (the typed classes add no fields),
  // rounded up to 8 bytes, so that the text behind it is aligned for any
  // code unit.
  static constexpr std::size_t kObjectRoom = (sizeof(CString) + 7) & ~std::size_t{7};

  const ICharEncoding& encoding_;
  int byteSize_;
  int zeroSize_;
  void* block_;
  unsigned char* text_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_STRINGBLOCK_H
