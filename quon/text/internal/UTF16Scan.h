#ifndef QUON_TEXT_INTERNAL_UTF16SCAN_H
#define QUON_TEXT_INTERNAL_UTF16SCAN_H

#include <cwchar>

#include "quon/text/internal/CaseFold.h"
#include "quon/text/internal/Codecs.h"
#include "quon/text/internal/TextMatch.h"
#include "quon/text/internal/WideLoops.h"

// Direct scans over UTF-16 units for the string operations whose receiver
// and argument are both UTF-16. A unit outside the surrogate range is a code
// point of its own, so these loops compare units directly; a malformed
// (lone) surrogate must stay invisible, so wherever one could change the
// answer they stop and report kUTF16Undecided, and the caller goes on with the
// code-point readers.
namespace quon {
namespace internal {

constexpr int kUTF16NotFound = -1;
constexpr int kUTF16Undecided = -2;

// Whether |count| units hold no surrogate.
inline bool hasNoSurrogate(const wchar_t* units, int count) {
  unsigned int any = 0;
  for (int i = 0; i < count; ++i) any |= isSurrogate(units[i]);
  return any == 0;
}

// The three-way comparison of the units of |self| (|selfCount|) with |text|
// (|textCount|, -1: up to the zero unit) over at most |count| code points
// (-1: no limit), with the rules of the code-point comparison. Answers -1,
// 0 or 1, or kUTF16Undecided with the number of equal units passed in |*passed|
// when a surrogate unit is reached on either side.
inline int compareUTF16(const wchar_t* self, int selfCount, const wchar_t* text, int textCount,
                        int count, TextMatch match, CaseFold fold, int* passed) {
  int i = 0;
  for (; count < 0 || i < count; ++i) {
    bool textEnd = textCount < 0 ? text[i] == 0 : i >= textCount;
    if (textEnd) {
      if (match == TextMatch::kPrefix || i >= selfCount) return 0;
      if (!isSurrogate(self[i])) return 1;
      break;
    }
    unsigned int t = text[i];
    if (isSurrogate(t)) break;
    if (i >= selfCount) return -1;
    unsigned int s = self[i];
    if (isSurrogate(s)) break;
    if (s != t) {
      s = fold(s);
      t = fold(t);
      if (s != t) return s < t ? -1 : 1;
    }
  }
  if (count >= 0 && i == count) return 0;
  *passed = i;
  return kUTF16Undecided;
}

// The first unit at or after |from| that is |target| (not a surrogate),
// skipping surrogate pairs and lone surrogates; kUTF16NotFound when none.
// |*index| is the code-point index of |from| and receives that of the
// match; |*start| receives the unit where the match's code point begins as
// the readers see it: behind the code point before it, so lone surrogates
// in between belong to the match.
inline int findUTF16Unit(const wchar_t* units, int count, int from, int* index, int* start,
                         wchar_t target) {
  int p = from;
  int i = *index;
  int begin = from;
  while (p < count) {
    int run = p;
    p = findUnitOrSurrogate(units, p, count, target);
    i += p - run;
    if (p > run) begin = p;
    if (p == count) break;
    if (units[p] == target) {
      *index = i;
      *start = begin;
      return p;
    }
    if (isHighSurrogate(units[p]) && p + 1 < count && isLowSurrogate(units[p + 1])) {
      p += 2;
      ++i;
      begin = p;
    } else {
      ++p;
    }
  }
  return kUTF16NotFound;
}

// The first occurrence at or after |from| of |needle| (|needleCount| >= 1
// units, none a surrogate); |*index| as for findUTF16Unit. kUTF16Undecided when a
// lone surrogate is met, since a match may span it.
inline int findUTF16(const wchar_t* units, int count, int from, int* index, const wchar_t* needle,
                     int needleCount) {
  const wchar_t first = needle[0];
  int p = from;
  int i = *index;
  while (p < count) {
    int run = p;
    p = findUnitOrSurrogate(units, p, count, first);
    i += p - run;
    if (p == count) break;
    if (units[p] == first) {
      // Fewer units left means fewer code points left.
      if (p + needleCount > count) return kUTF16NotFound;
      if (std::wmemcmp(units + p + 1, needle + 1, needleCount - 1) == 0) {
        *index = i;
        return p;
      }
      ++p;
      ++i;
    } else if (isHighSurrogate(units[p]) && p + 1 < count && isLowSurrogate(units[p + 1])) {
      p += 2;
      ++i;
    } else {
      return kUTF16Undecided;
    }
  }
  return kUTF16NotFound;
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_UTF16SCAN_H
