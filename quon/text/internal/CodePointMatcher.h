#ifndef QUON_TEXT_INTERNAL_CODEPOINTMATCHER_H
#define QUON_TEXT_INTERNAL_CODEPOINTMATCHER_H

#include "quon/text/CodePointReader.h"
#include "quon/text/TCharSet.h"
#include "quon/text/internal/CaseFold.h"

namespace quon {
namespace internal {

// Which code points a search, count, trim or replacement of code points
// takes: one code point, or the members of a set, compared exactly or after
// folding both sides. Sets of up to 64 members are decoded and folded once;
// larger ones are read again for every lookup, which keeps the operations
// free of allocation.
class CodePointMatcher {
 public:
  CodePointMatcher(unsigned int codePoint, CaseFold fold);
  // A set's count of -1 is resolved and stored back into it.
  CodePointMatcher(TCharSet<wchar_t>& set, CaseFold fold);
  CodePointMatcher(TCharSet<char>& set, CaseFold fold);
  CodePointMatcher(TCharSet<unsigned int>& set, CaseFold fold);

  // The number of the first member equal to |codePoint|, -1 for none.
  int match(unsigned int codePoint) const {
    unsigned int key = fold_(codePoint);
    if (count_ >= 0) {
      for (int i = 0; i < count_; ++i) {
        if (members_[i] == key) return i;
      }
      return -1;
    }
    return matchUncached(key);
  }

  // The one code point when the matcher takes exactly one and compares
  // exactly; the fast paths of the searches use it.
  bool getSingleExact(unsigned int* codePoint) const;

 private:
  static constexpr int kCached = 64;

  void cacheMembers();
  int matchUncached(unsigned int key) const;

  CaseFold fold_;
  CodePointReader set_;
  // -1 when the set is too large to cache.
  int count_;
  unsigned int members_[kCached];
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_CODEPOINTMATCHER_H
