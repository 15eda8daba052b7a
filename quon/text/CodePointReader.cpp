/*
 * Reads a text in either direction as code points, decoding a chunk at a time whatever its
 * encoding. The constructors reduce strings, plain arrays and character sets to bytes plus an
 * encoding, and init then seeks to the origin. After a seek outside the current chunk nothing is
 * decoded until refill, which continues from nextOffset_. A total length of -1 means not yet
 * counted; it is found when first needed, or by a forward reader reaching the end.
 */
#include "quon/text/CodePointReader.h"

#include <cstring>
#include <cwchar>

#include "quon/text/Encodings.h"
#include "quon/text/IString.h"

namespace quon {
namespace {

// Texts and sets are read whole: from their start, or backward from their end.
StringPosition originOf(CodePointReader::Direction direction) {
  return direction == CodePointReader::kForward ? StringPosition::START : StringPosition::END;
}

}  // namespace

CodePointReader::CodePointReader(const IString& text, StringPosition origin, int length,
                                 Direction direction) {
  // The string holds its encoding for as long as the reader may use it.
  init(text.getData(), text.getByteSize(), text.getEncoding().get(),
       length >= 0 ? length : text.getLength(), origin, direction);
}

CodePointReader::CodePointReader(const char* text, int length, Direction direction) {
  int bytes = length >= 0 ? length : static_cast<int>(std::strlen(text));
  init(text, bytes, getLatin1Encoding().get(), bytes, originOf(direction), direction);
}

CodePointReader::CodePointReader(const wchar_t* text, int units, Direction direction) {
  int count = units >= 0 ? units : static_cast<int>(std::wcslen(text));
  // The units are not the code point count, since a pair takes two, so the length is left unknown.
  init(text, 2 * count, getUTF16Encoding().get(), -1, originOf(direction), direction);
}

CodePointReader::CodePointReader(TCharSet<unsigned int>& set, Direction direction) {
  int count = set.getCount();
  init(set.chars, 4 * count, getUTF32Encoding().get(), count, originOf(direction), direction);
}

CodePointReader::CodePointReader(TCharSet<wchar_t>& set, Direction direction) {
  init(set.chars, 2 * set.getCount(), getUTF16Encoding().get(), -1, originOf(direction), direction);
}

CodePointReader::CodePointReader(TCharSet<char>& set, Direction direction) {
  int count = set.getCount();
  init(set.chars, count, getLatin1Encoding().get(), count, originOf(direction), direction);
}

// Keeps plain pointers to the data and the encoding: both must outlive the reader.
void CodePointReader::init(const void* data, int byteSize, const ICharEncoding* encoding,
                           int totalLength, StringPosition origin, Direction direction) {
  data_ = static_cast<const unsigned char*>(data);
  byteSize_ = byteSize;
  encoding_ = encoding;
  origin_ = origin;
  totalLength_ = totalLength;
  remaining_ = -1;
  forward_ = direction == kForward;
  cursor_ = -1;
  chunkCount_ = 0;
  chunkIndex_ = 0;
  nextOffset_ = 0;
  // Comes last because seek reads the fields set above; the zero chunkCount_ keeps it from taking
  // the empty chunk as decoded.
  seek(origin);
}

StringPosition CodePointReader::currentPosition() const {
  if (cursor_ < 0 || cursor_ >= chunkCount_) return StringPosition::END;
  // Slots follow the reading order, so when reading backward a higher slot is a lower index.
  int index = forward_ ? chunkIndex_ + cursor_ : chunkIndex_ - cursor_;
  return {index, chunkOffsets_[cursor_]};
}

void CodePointReader::seek(StringPosition position) {
  // END carries no usable numbers, so it becomes the real index and offset, which may cost a count
  // of the whole text.
  if (position.isEnd()) position = {countTotal(), byteSize_};
  if (forward_ && position.index >= chunkIndex_ && position.index < chunkIndex_ + chunkCount_) {
    // One slot before the target: in a chunk starting at index 10, seeking 12 sets the cursor to
    // 1.
    cursor_ = position.index - chunkIndex_ - 1;
    return;
  }
  chunkCount_ = 0;
  cursor_ = -1;
  nextOffset_ = position.offset;
  if (forward_) {
    chunkIndex_ = position.index;
    remaining_ = totalLength_ < 0 ? -1 : totalLength_ - position.index;
  } else {
    // A backward position lies after the code point read first: from index 5 the first one read is
    // 4, and 5 remain.
    chunkIndex_ = position.index - 1;
    remaining_ = position.index;
  }
}

bool CodePointReader::refill() {
  // Moves past the chunk just used; after a seek chunkCount_ is 0 and the index stays.
  chunkIndex_ += forward_ ? chunkCount_ : -chunkCount_;
  int wanted = remaining_ < 0 || remaining_ >= kChunk ? kChunk : remaining_;
  int count = 0;
  if (wanted > 0) {
    nextOffset_ = forward_ ? encoding_->decodeForward(chunk_, wanted, &count, data_, byteSize_,
                                                      nextOffset_, chunkOffsets_)
                           : encoding_->decodeBackward(chunk_, wanted, &count, data_, byteSize_,
                                                       nextOffset_, chunkOffsets_);
  }
  // The slot after the last code point holds where the chunk ended, so chunkOffsets_ needs room
  // for kChunk + 1 entries.
  chunkOffsets_[count] = nextOffset_;
  chunkCount_ = count;
  cursor_ = 0;
  if (count == 0) {
    // Read to the end; a forward reader now knows the length.
    if (forward_ && totalLength_ < 0) totalLength_ = chunkIndex_;
    // Makes a further refill ask for nothing and fail again.
    remaining_ = 0;
    return false;
  }
  // An unknown remainder stays -1; only a known one is counted down.
  if (remaining_ > 0) remaining_ -= count;
  return true;
}

int CodePointReader::countTotal() {
  if (totalLength_ < 0) totalLength_ = encoding_->countChars(data_, byteSize_, 0);
  return totalLength_;
}

// Measured from origin_, not from how far the reader has got.
int CodePointReader::remainingLength() {
  if (forward_) {
    if (origin_.isEnd()) return 0;
    // Counting only from the origin saves rereading what precedes it: index 3 with 10 code points
    // after it gives a total of 13 and returns 10.
    if (totalLength_ < 0)
      totalLength_ = encoding_->countChars(data_, byteSize_, origin_.offset) + origin_.index;
    return totalLength_ - origin_.index;
  }
  return origin_.isEnd() ? countTotal() : origin_.index;
}

}  // namespace quon
