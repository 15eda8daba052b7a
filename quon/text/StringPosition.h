#ifndef QUON_TEXT_STRINGPOSITION_H
#define QUON_TEXT_STRINGPOSITION_H

namespace quon {

// A place in one string: the code-point index and the byte offset of that
// code point in the string's buffer. A position belongs to the string it was
// taken from; its offset means nothing in another string or encoding.
struct StringPosition {
  int index;
  int offset;

  // {0, 0}: the first code point.
  static const StringPosition START;
  // {-1, -1}: as an argument the end of the string, as a search result "not
  // found". It differs from {length, byteSize}, the end of one string.
  static const StringPosition END;

  bool isEnd() const { return index == -1; }
};

inline constexpr StringPosition StringPosition::START{0, 0};
inline constexpr StringPosition StringPosition::END{-1, -1};

inline bool operator==(StringPosition a, StringPosition b) {
  return a.index == b.index && a.offset == b.offset;
}
inline bool operator!=(StringPosition a, StringPosition b) { return !(a == b); }

}  // namespace quon

#endif  // QUON_TEXT_STRINGPOSITION_H
