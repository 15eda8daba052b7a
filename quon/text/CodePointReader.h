#ifndef QUON_TEXT_CODEPOINTREADER_H
#define QUON_TEXT_CODEPOINTREADER_H

#include "quon/text/ICharEncoding.h"
#include "quon/text/StringPosition.h"
#include "quon/text/TCharSet.h"

namespace quon {

class IString;

// Reads one text code point by code point in one direction, decoding 16 code
// points per call into the encoding. It lives on the stack of one operation
// and allocates nothing; the text and its encoding must outlive it. Every
// comparison, search and building operation of the strings runs on readers.
//
// Malformed bytes are skipped by the decoders, so a reader sees exactly the
// code points that the string's length and positions count.
//
// Use:
//   CodePointReader reader(*string);
//   while (reader.next()) use(reader.current(), reader.currentPosition());
//
// A backward reader yields the code points before its origin, nearest
// first; it needs an encoding that can step back (not the code page).
class CodePointReader {
 public:
  enum Direction { kForward, kBackward };

  // The code points of |text| from |origin| (END: the end). |length| is the
  // number of code points the reader takes the text to have (-1: the
  // string's length); a smaller one stops forward reading early.
  explicit CodePointReader(const IString& text, StringPosition origin = StringPosition::START,
                           int length = -1, Direction direction = kForward);
  // Texts and sets are read whole: forward from their start, backward from
  // their end.
  // A Latin-1 text of |length| bytes, -1 up to its zero byte.
  explicit CodePointReader(const char* text, int length = -1, Direction direction = kForward);
  // A UTF-16 text of |units| code units, -1 up to its zero unit.
  explicit CodePointReader(const wchar_t* text, int units = -1, Direction direction = kForward);
  // The members of a set, in order (a set's count of -1 is resolved and
  // stored back into it).
  explicit CodePointReader(TCharSet<unsigned int>& set, Direction direction = kForward);
  explicit CodePointReader(TCharSet<wchar_t>& set, Direction direction = kForward);
  explicit CodePointReader(TCharSet<char>& set, Direction direction = kForward);

  // Moves to the next code point; false once the text is read to its end.
  bool next() {
    if (++cursor_ < chunkCount_) return true;
    return refill();
  }

  // The code point reached by the last next() that returned true.
  unsigned int current() const { return chunk_[cursor_]; }

  // {index, offset} of current(); END once next() has returned false.
  StringPosition currentPosition() const;

  // Restarts reading at |position| of the text (END: the end): the next
  // next() lands on the code point at |position| when reading forward, and
  // on the one before it when reading backward. Seeking forward within the
  // decoded chunk only moves the cursor.
  void seek(StringPosition position);

  // Code points between the origin and the end of the text in the reading
  // direction, counted once when the text's length is not known yet.
  int remainingLength();

  // Code points of the whole text, -1 while not known.
  int knownLength() const { return totalLength_; }

  const ICharEncoding& getEncoding() const { return *encoding_; }

 private:
  static constexpr int kChunk = 16;

  void init(const void* data, int byteSize, const ICharEncoding* encoding, int totalLength,
            StringPosition origin, Direction direction);
  bool refill();
  int countTotal();

  const unsigned char* data_;
  int byteSize_;
  const ICharEncoding* encoding_;
  StringPosition origin_;
  int totalLength_;
  int remaining_;
  bool forward_;
  int cursor_;
  int chunkCount_;
  unsigned int chunk_[kChunk];
  int chunkOffsets_[kChunk + 1];
  // Index of chunk_[0]; forward the following code points count up from it,
  // backward down.
  int chunkIndex_;
  int nextOffset_;
};

}  // namespace quon

#endif  // QUON_TEXT_CODEPOINTREADER_H
