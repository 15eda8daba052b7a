#ifndef QUON_TEXT_INTERNAL_CASEFOLD_H
#define QUON_TEXT_INTERNAL_CASEFOLD_H

#include "quon/text/UnicodeTable.h"

namespace quon {
namespace internal {

// How the string operations compare two code points: exactly, or after the
// simple lower-case mapping of both (one code point to one code point, no
// locale). Values of 0x80000000 and above map to themselves.
class CaseFold {
 public:
  static constexpr CaseFold exact() { return CaseFold(nullptr); }
  static CaseFold ignoringCase() { return CaseFold(&UnicodeTable::instance()); }
  static CaseFold of(bool ignoreCase) { return ignoreCase ? ignoringCase() : exact(); }

  bool ignoresCase() const { return table_ != nullptr; }

  unsigned int operator()(unsigned int codePoint) const {
    if (!table_) return codePoint;
    // ASCII, most of any text, without the table.
    if (codePoint < 0x80) return codePoint - 'A' < 26u ? codePoint + 32 : codePoint;
    return static_cast<unsigned int>(table_->mapLower(static_cast<int>(codePoint)));
  }

  bool same(unsigned int a, unsigned int b) const { return a == b || (*this)(a) == (*this)(b); }

 private:
  explicit constexpr CaseFold(const UnicodeTable* table) : table_(table) {}

  const UnicodeTable* table_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_CASEFOLD_H
