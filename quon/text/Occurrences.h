#ifndef QUON_TEXT_OCCURRENCES_H
#define QUON_TEXT_OCCURRENCES_H

#include "quon/text/CodePointMatcher.h"
#include "quon/text/IString.h"
#include "quon/text/TextArgument.h"
#include "quon/text/TextSearch.h"

// What the tokens, counts and replacements look for, one after the other:
// next(self, from) gives the first occurrence at or after |from|. Empty
// texts and empty list entries never occur here: they would occur at every
// position without advancing.
namespace quon {

class TextOccurrences {
 public:
  TextOccurrences(const TextArgument& text, CaseFold fold)
      : text_(text), fold_(fold), length_(text_.isEmpty() ? 0 : text_.length()) {}

  Occurrence next(const IString& self, StringPosition from) const {
    if (length_ == 0) return Occurrence::none();
    StringPosition start = textsearch::find(self, from, text_, fold_);
    if (start.isEnd()) return Occurrence::none();
    return {start, self.movePosition(start, length_), 0};
  }

 private:
  TextArgument text_;
  CaseFold fold_;
  int length_;
};

class CodePointOccurrences {
 public:
  explicit CodePointOccurrences(const CodePointMatcher& matcher) : matcher_(matcher) {}

  Occurrence next(const IString& self, StringPosition from) const {
    int member;
    StringPosition start = textsearch::find(self, from, matcher_, &member);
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
      : self_(&self), finder_(self, list, fold, textsearch::EmptyEntries::kSkip) {}

  Occurrence next(const IString& self, StringPosition from) {
    if (&self != self_) {
      self_ = &self;
      finder_.restart(self);
    }
    return finder_.next(from);
  }

 private:
  const IString* self_;
  textsearch::ListFinder finder_;
};

}  // namespace quon

#endif  // QUON_TEXT_OCCURRENCES_H
