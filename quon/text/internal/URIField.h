#ifndef QUON_TEXT_INTERNAL_URIFIELD_H
#define QUON_TEXT_INTERNAL_URIFIELD_H

#include <atomic>

#include "quon/text/String.h"
#include "quon/text/StringPosition.h"

namespace quon {
namespace internal {

// One text field of a URI: a string it holds, or how to make it (a range of
// another text, the decoding of another field, ...), made on first request
// and then kept. Several threads may read one field at once: the first
// string made is kept, later ones are dropped. Changing a field is not
// locked (a URI changes only while one thread owns it).
class URIField {
 public:
  // How the field's text comes about; the owner makes it.
  enum class Kind : unsigned char {
    kAbsent,      // the null string
    kHeld,        // the string set
    kRange,       // units [from, to) of the text |of| names
    kDecoded,     // the decoding of field |of|
    kNormalized,  // the decoding of field |of|, dot segments removed
    kBuilt,       // assembled by the owner from other fields
  };

  URIField() : made_(nullptr), kind_(Kind::kAbsent), of_(0), from_{0, 0}, to_{0, 0} {}
  URIField(const URIField& other) : URIField() { *this = other; }
  URIField& operator=(const URIField& other);
  ~URIField() { drop(); }

  // Inline like reset(): a call of one of these with its byte argument
  // written to the stack, then read back as a whole word, stalls.
  void setAbsent() { reset(Kind::kAbsent, 0); }
  void setHeld(const String& text) {
    IString* held = text.get();
    held->addRef();
    reset(Kind::kHeld, 0);
    made_.store(held, std::memory_order_release);
  }
  void setRange(unsigned char of, StringPosition from, StringPosition to) {
    reset(Kind::kRange, of);
    from_ = from;
    to_ = to;
  }
  void setDerived(Kind kind, unsigned char of) { reset(kind, of); }

  Kind kind() const { return kind_; }
  unsigned char of() const { return of_; }
  StringPosition from() const { return from_; }
  StringPosition to() const { return to_; }

  // The string made so far, or null.
  IString* made() const { return made_.load(std::memory_order_acquire); }
  // Keeps |text| unless another thread made the field first; the string
  // kept either way.
  String publish(const String& text) const;

 private:
  // Only the owner changes a field, never while others read it (the URI is
  // immutable to them): a load and a store do, where an exchange would be a
  // locked step for each of the many fields that are empty. Inline: a URI
  // sets and clears some fifty fields over its life.
  void drop() {
    if (IString* made = made_.load(std::memory_order_acquire)) {
      made_.store(nullptr, std::memory_order_relaxed);
      made->release();
    }
  }
  void reset(Kind kind, unsigned char of) {
    drop();
    kind_ = kind;
    of_ = of;
  }

  // Counts one reference while set.
  mutable std::atomic<IString*> made_;
  Kind kind_;
  unsigned char of_;
  StringPosition from_;
  StringPosition to_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_URIFIELD_H
