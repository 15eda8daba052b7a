#ifndef QUON_TEXT_TEXTSEARCH_H
#define QUON_TEXT_TEXTSEARCH_H

#include "quon/text/CaseFold.h"
#include "quon/text/CodePointMatcher.h"
#include "quon/text/StringPosition.h"
#include "quon/text/TextArgument.h"

namespace quon {

class IString;

// An occurrence of a text, a list entry or a set member.
struct Occurrence {
  StringPosition start;
  // The position behind it.
  StringPosition end;
  // Number of the list entry or set member (0 for a text or code point),
  // -1 for none; start and end are then END.
  int which;

  static Occurrence none() { return {StringPosition::END, StringPosition::END, -1}; }
};

// The comparison and search workers behind the IString operations: each is
// written once over code-point readers, for every encoding and argument
// form, with direct UTF-16 unit scans where receiver and argument allow
// them. Positions are positions of |self|; END as a start means its end.
namespace textsearch {

// -1, 0 or 1: at most |count| (-1: all) code points of |self| from |start|
// against |text|; with |prefix|, a text that runs out first gives 0.
int compare(const IString& self, StringPosition start, const TextArgument& text, int count,
            bool prefix, CaseFold fold);
bool equals(const IString& self, StringPosition start, const TextArgument& text, int count,
            CaseFold fold);
bool endsWith(const IString& self, const TextArgument& text, CaseFold fold);

// The first occurrence of |text| at or after |start|; an empty text gives
// |start| itself.
StringPosition find(const IString& self, StringPosition start, const TextArgument& text,
                    CaseFold fold);
// The last occurrence beginning at or before |start| (END: anywhere).
StringPosition findLast(const IString& self, StringPosition start, const TextArgument& text,
                        CaseFold fold);

// The first code point at or after |start| that |matcher| takes; |*member|
// (may be null) receives its member number, -1 for none.
StringPosition find(const IString& self, StringPosition start, const CodePointMatcher& matcher,
                    int* member);
// The last one at or before |start| (END: anywhere).
StringPosition findLast(const IString& self, StringPosition start,
                        const CodePointMatcher& matcher, int* member);
// Code points |matcher| takes.
int count(const IString& self, const CodePointMatcher& matcher);

// Searches |self| for the entries of a list: the earliest match wins, the
// first entry in the list on ties. With |skipEmpty| empty entries never
// match (they would match everywhere without advancing); otherwise one
// matches at the start. Successive next() calls with growing starts reuse
// the matches found before, for up to 16 entries; a smaller start forgets
// them.
class ListFinder {
 public:
  ListFinder(const IString& self, const ListArgument& list, CaseFold fold, bool skipEmpty);

  // Forgets the matches found so far and searches |self| from now on.
  void restart(const IString& self);

  Occurrence next(StringPosition start);
  // The latest match beginning at or before |start| (END: anywhere).
  Occurrence last(StringPosition start);

 private:
  static constexpr int kCached = 16;

  Occurrence matchOf(int entry, StringPosition start) const;

  const IString* self_;
  const ListArgument& list_;
  CaseFold fold_;
  bool skipEmpty_;
  int lastStart_;
  bool cached_[kCached];
  StringPosition found_[kCached];
};

}  // namespace textsearch
}  // namespace quon

#endif  // QUON_TEXT_TEXTSEARCH_H
