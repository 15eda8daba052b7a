#include "quon/text/internal/CodePointMatcher.h"

namespace quon {
namespace internal {

CodePointMatcher::CodePointMatcher(unsigned int codePoint, CaseFold fold)
    : fold_(fold), set_(""), count_(1) {
  members_[0] = fold_(codePoint);
}

CodePointMatcher::CodePointMatcher(TCharSet<wchar_t>& set, CaseFold fold) : fold_(fold), set_(set) {
  cacheMembers();
}

CodePointMatcher::CodePointMatcher(TCharSet<char>& set, CaseFold fold) : fold_(fold), set_(set) {
  cacheMembers();
}

CodePointMatcher::CodePointMatcher(TCharSet<unsigned int>& set, CaseFold fold)
    : fold_(fold), set_(set) {
  cacheMembers();
}

void CodePointMatcher::cacheMembers() {
  CodePointReader reader = set_;
  count_ = 0;
  while (reader.next()) {
    if (count_ == kCached) {
      count_ = -1;
      return;
    }
    members_[count_++] = fold_(reader.current());
  }
}

int CodePointMatcher::matchUncached(unsigned int key) const {
  CodePointReader reader = set_;
  for (int i = 0; reader.next(); ++i) {
    if (fold_(reader.current()) == key) return i;
  }
  return -1;
}

bool CodePointMatcher::getSingleExact(unsigned int* codePoint) const {
  if (count_ != 1 || fold_.ignoresCase()) return false;
  *codePoint = members_[0];
  return true;
}

}  // namespace internal
}  // namespace quon
