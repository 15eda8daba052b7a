#ifndef QUON_TEXT_INTERNAL_TEXTSEARCH_H
#define QUON_TEXT_INTERNAL_TEXTSEARCH_H

#include <cstdint>
#include <memory>

#include "quon/text/StringPosition.h"
#include "quon/text/internal/CaseFold.h"
#include "quon/text/internal/CodePointMatcher.h"
#include "quon/text/internal/TextArgument.h"
#include "quon/text/internal/TextMatch.h"

namespace quon {

class IString;

namespace internal {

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

// -1, 0 or 1: at most |count| (-1: all) code points of |self| from |start|
// against |text|, taken as |match| says.
int compare(const IString& self, StringPosition start, const TextArgument& text, int count,
            TextMatch match, CaseFold fold);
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
StringPosition findLast(const IString& self, StringPosition start, const CodePointMatcher& matcher,
                        int* member);
// Code points |matcher| takes.
int count(const IString& self, const CodePointMatcher& matcher);

// What a list search does with an empty entry.
enum class EmptyEntries {
  // It matches at the start of the search (find, findLast).
  kMatch,
  // It never matches: where matches are taken one after the other (tokens,
  // counts, replacements) it would match everywhere without advancing.
  kSkip,
};

// Searches |self| for the entries of a list: the earliest match wins, the
// first entry in the list on ties. next() scans forward once from its start
// and stops at the first position where any entry matches, so that a loop
// of next() calls, each from the end of the match before, reads the text
// once whatever the number of entries. The list must outlive the finder.
class ListFinder {
 public:
  ListFinder(const IString& self, const ListArgument& list, CaseFold fold, EmptyEntries empty);
  ListFinder(const ListFinder&) = delete;
  ListFinder& operator=(const ListFinder&) = delete;

  // Searches |self| from now on (the same list).
  void restart(const IString& self) { self_ = &self; }

  Occurrence next(StringPosition start);
  // The latest match beginning at or before |start| (END: anywhere).
  Occurrence last(StringPosition start);

 private:
  // What a scan compares first: the entry's first code point, folded.
  struct Entry {
    unsigned int first;
    int length;  // code points; 0 for an empty entry
  };
  static constexpr int kInlineEntries = 8;

  bool matchesAt(int entry, StringPosition position) const;
  Occurrence matchOf(int entry, StringPosition start) const;

  const IString* self_;
  const ListArgument& list_;
  CaseFold fold_;
  EmptyEntries empty_;
  // The first empty entry, -1 for none.
  int firstEmpty_;
  // Bit (first & 63) of every non-empty entry: most code points of a text
  // start no entry, and this lets the scan pass them in one test whatever
  // the number of entries.
  std::uint64_t firstBits_;
  Entry inlineEntries_[kInlineEntries];
  std::unique_ptr<Entry[]> moreEntries_;
  Entry* entries_;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TEXTSEARCH_H
