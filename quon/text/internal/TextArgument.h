#ifndef QUON_TEXT_INTERNAL_TEXTARGUMENT_H
#define QUON_TEXT_INTERNAL_TEXTARGUMENT_H

#include "quon/core/P.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/TStringList.h"

namespace quon {

class IString;

namespace internal {

// The text argument of a string operation, whichever form it came in: a
// zero-terminated UTF-16 text, a zero-terminated Latin-1 text or another
// string. The operations are written once against this and read the text
// through a CodePointReader. It does not own the text.
class TextArgument {
 public:
  TextArgument(const wchar_t* text);
  TextArgument(const char* text);
  TextArgument(const IString* text);

  // A reader from the first code point.
  CodePointReader reader() const;
  // Code points of the text when known without reading it (strings and
  // Latin-1 texts), else -1.
  int knownLength() const { return length_; }
  // Code points of the text; a UTF-16 text is counted on the first call.
  int length() const;
  bool isEmpty() const;

  // When the text is stored as UTF-16 units (a UTF-16 text or string): its
  // units and their number, -1 for "up to the zero unit".
  bool getUTF16(const wchar_t** units, int* count) const;
  // A reader from UTF-16 unit |unit|, which must be a code point index too:
  // no surrogate unit may stand before it.
  CodePointReader readerFromUnit(int unit) const;

  // The text as a string over the caller's buffer (no copy).
  P<IString> toString() const;

 private:
  const wchar_t* wide_;
  const char* latin1_;
  const IString* string_;
  mutable int length_;
};

// A list argument, whichever item type it has. The list's count of -1 is
// resolved and stored back into the list on construction.
class ListArgument {
 public:
  template <class T>
  explicit ListArgument(TStringList<T>& list)
      : list_(&list), count_(list.getCount()), item_(&itemOf<T>) {}

  int count() const { return count_; }
  TextArgument item(int i) const { return item_(list_, i); }

 private:
  template <class T>
  static TextArgument itemOf(const void* list, int i) {
    return TextArgument(static_cast<const TStringList<T>*>(list)->getItem(i));
  }

  const void* list_;
  int count_;
  TextArgument (*item_)(const void* list, int i);
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TEXTARGUMENT_H
