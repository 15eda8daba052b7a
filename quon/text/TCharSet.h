#ifndef QUON_TEXT_TCHARSET_H
#define QUON_TEXT_TCHARSET_H

namespace quon {

// A set of code points given to the string operations, as a sequence of
// elements: wchar_t elements are read as UTF-16 (a surrogate pair is one
// member), char elements as Latin-1, unsigned int elements as code points.
// A member index counts code points in that sequence. Not owned.
template <class T>
struct TCharSet {
  const T* chars;
  // -1: up to the first zero element, counted on first use and stored.
  int count;

  TCharSet(const T* elements, int elementCount) : chars(elements), count(elementCount) {}
  // A zero-terminated sequence.
  explicit TCharSet(const T* elements) : chars(elements), count(-1) {}

  int getCount() {
    if (count < 0) {
      int n = 0;
      while (chars[n] != 0) ++n;
      count = n;
    }
    return count;
  }
};

}  // namespace quon

#endif  // QUON_TEXT_TCHARSET_H
