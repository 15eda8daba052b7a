#ifndef QUON_TEXT_INTERNAL_OCCURRENCES_H
#define QUON_TEXT_INTERNAL_OCCURRENCES_H

#include <cwchar>

#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/internal/CodePointMatcher.h"
#include "quon/text/internal/TextArgument.h"
#include "quon/text/internal/TextSearch.h"
#include "quon/text/internal/UTF16Scan.h"

// What the tokens, counts and replacements look for, one after the other:
// next(self, from) gives the first occurrence at or after |from|. Empty
// texts and empty list entries never occur here: they would occur at every
// position without advancing. Mend: an empty separator of the plain steps
// gives an empty token and leaves the position where it was, so a loop
// until the null token would never end; here it leaves the rest as one
// token.
namespace quon {
namespace internal {

class TextOccurrences {
 public:
  TextOccurrences(const TextArgument& text, CaseFold fold)
      : text_(text), fold_(fold), length_(text_.isEmpty() ? 0 : text_.length()) {
    // An exact text of UTF-16 units without surrogates is looked for in a
    // UTF-16 receiver unit by unit: each of its units is a code point, and
    // so is each unit of a match.
    if (length_ > 0 && !fold_.ignoresCase() && text_.getUTF16(&units_, &unitCount_)) {
      if (unitCount_ < 0) unitCount_ = static_cast<int>(std::wcslen(units_));
      if (unitCount_ != length_ || !hasNoSurrogate(units_, unitCount_)) units_ = nullptr;
    } else {
      units_ = nullptr;
    }
  }

  Occurrence next(const IString& self, StringPosition from) const {
    if (length_ == 0) return Occurrence::none();
    if (units_ && !from.isEnd() && isUTF16(self)) {
      int index = from.index;
      int p = findUTF16(selfUnits_, selfCount_, from.offset / 2, &index, units_, unitCount_);
      if (p == kUTF16NotFound) return Occurrence::none();
      if (p >= 0) return {{index, 2 * p}, {index + length_, 2 * (p + length_)}, 0};
      // A lone surrogate on the way: the general search decides.
    }
    StringPosition start = find(self, from, text_, fold_);
    if (start.isEnd()) return Occurrence::none();
    return {start, self.movePosition(start, length_), 0};
  }

 private:
  // Whether |self| is UTF-16; its units and their count, kept between the
  // calls for one receiver, are then in selfUnits_ and selfCount_.
  bool isUTF16(const IString& self) const {
    if (&self != self_) {
      self_ = &self;
      selfUnits_ = nullptr;
      if (self.hasEncodingId(CUTF16CharEncoding::kId)) {
        selfUnits_ = static_cast<const wchar_t*>(self.getData());
        selfCount_ = self.getByteSize() / 2;
      }
    }
    return selfUnits_ != nullptr;
  }

  TextArgument text_;
  CaseFold fold_;
  int length_;
  const wchar_t* units_ = nullptr;
  int unitCount_ = 0;
  mutable const IString* self_ = nullptr;
  mutable const wchar_t* selfUnits_ = nullptr;
  mutable int selfCount_ = 0;
};

class CodePointOccurrences {
 public:
  explicit CodePointOccurrences(const CodePointMatcher& matcher) : matcher_(matcher) {}

  Occurrence next(const IString& self, StringPosition from) const {
    int member;
    StringPosition start = find(self, from, matcher_, &member);
    if (start.isEnd()) return Occurrence::none();
    return {start, self.movePosition(start, 1), member};
  }

  const CodePointMatcher& matcher() const { return matcher_; }

 private:
  const CodePointMatcher& matcher_;
};

class ListOccurrences {
 public:
  ListOccurrences(const IString& self, const ListArgument& list, CaseFold fold)
      : self_(&self), finder_(self, list, fold, EmptyEntries::kSkip) {}

  Occurrence next(const IString& self, StringPosition from) {
    if (&self != self_) {
      self_ = &self;
      finder_.restart(self);
    }
    return finder_.next(from);
  }

 private:
  const IString* self_;
  ListFinder finder_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_OCCURRENCES_H
