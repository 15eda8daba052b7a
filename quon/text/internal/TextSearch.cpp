/*
 * Compares, searches and counts over strings of any encoding. Where both sides are UTF-16, or one
 * exact code point is sought in UTF-16 or Latin-1, the stored units are scanned directly;
 * otherwise, or when such a scan cannot decide, CodePointReader supplies the code points. A
 * StringPosition holds a code point index and a byte offset, and every path has to keep the two in
 * step. ListFinder builds on compare and findLast to search for several texts at once.
 */
#include "quon/text/internal/TextSearch.h"

#include <cstring>
#include <cwchar>

#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/internal/UTF16Scan.h"

namespace quon {
namespace internal {
namespace {

// The units of a UTF-16 string.
bool unitsOf(const IString& self, const wchar_t** units, int* count) {
  // On false the outputs stay unset, so callers test the answer before they use them.
  if (!self.hasEncodingId(CUTF16CharEncoding::kId)) return false;
  *units = static_cast<const wchar_t*>(self.getData());
  *count = self.getByteSize() / 2;
  return true;
}

// A negative |count| means no limit. The text is advanced first, so its end is seen before that of
// the string: "abc" against "ab" gives 1 for kWhole and 0 for kPrefix, while "ab" against "abc"
// gives -1 for both.
int compareReaders(CodePointReader& self, CodePointReader& text, int count, TextMatch match,
                   CaseFold fold) {
  for (int i = 0; count < 0 || i < count; ++i) {
    if (!text.next()) return match == TextMatch::kPrefix ? 0 : (self.next() ? 1 : 0);
    if (!self.next()) return -1;
    unsigned int a = self.current();
    unsigned int b = text.current();
    // Equal code points need no folding, so fold runs only on a difference. The order of two
    // different code points is that of their folded values.
    if (a != b) {
      a = fold(a);
      b = fold(b);
      if (a != b) return a < b ? -1 : 1;
    }
  }
  return 0;
}

// The position of code point length - |back| of |self|.
StringPosition positionFromEnd(const IString& self, int back) {
  // The backward reader below would read nothing for 0 and so have no current position.
  if (back == 0) return endOf(self);
  if (!self.canStepBack()) return self.getPosition(self.getLength() - back);
  CodePointReader reader(self, StringPosition::END, -1, CodePointReader::kBackward);
  // Each step lands on the code point before the last one read: with length 5 and |back| 2 it
  // reads index 4, then 3. |back| must not exceed the length, which endsWith checks first.
  for (int i = 0; i < back; ++i) reader.next();
  return reader.currentPosition();
}

// The direct scan: every code point from |from| is a candidate, compared
// with the text from its beginning.
StringPosition findByReaders(const IString& self, StringPosition from, const TextArgument& text,
                             CaseFold fold) {
  CodePointReader needle = text.reader();
  // An empty text matches where the search starts.
  if (!needle.next()) return from;
  const unsigned int first = fold(needle.current());
  CodePointReader hay(self, from);
  while (hay.next()) {
    if (fold(hay.current()) != first) continue;
    // A copy reads ahead, so |hay| stays on the candidate for the answer and for the next round.
    CodePointReader probe = hay;
    // Rewinds the text and passes its first code point, which the candidate has already matched.
    needle.seek(StringPosition::START);
    needle.next();
    for (;;) {
      if (!needle.next()) return hay.currentPosition();
      // This string ran out: no later candidate can match either.
      if (!probe.next()) return StringPosition::END;
      if (!fold.same(probe.current(), needle.current())) break;
    }
  }
  return StringPosition::END;
}

// The first code point |reader| reads that |matcher| takes, with the
// matching member's number in |member|; END when there is none.
StringPosition firstMatch(CodePointReader& reader, const CodePointMatcher& matcher, int* member) {
  while (reader.next()) {
    int m = matcher.match(reader.current());
    if (m >= 0) {
      if (member) *member = m;
      return reader.currentPosition();
    }
  }
  return StringPosition::END;
}

}  // namespace

int compare(const IString& self, StringPosition start, const TextArgument& text, int count,
            TextMatch match, CaseFold fold) {
  // The unit path computes with the offset, so END must be resolved first.
  start = resolveEnd(self, start);
  const wchar_t* units;
  int unitCount;
  const wchar_t* textUnits;
  int textCount;
  if (unitsOf(self, &units, &unitCount) && text.getUTF16(&textUnits, &textCount)) {
    // Offsets count bytes and UTF-16 units have two: offset 6 is unit 3.
    int at = start.offset / 2;
    int passed = 0;
    int result =
        compareUTF16(units + at, unitCount - at, textUnits, textCount, count, match, fold, &passed);
    // Undecided means that |passed| units were equal and each was one code point. From {3, 6} with
    // 4 passed the reader resumes at {7, 14}, and a |count| of 10 leaves 6 to compare.
    if (result != kUTF16Undecided) return result;
    // Equal so far, unit for code point: the readers take over from there.
    CodePointReader rest(self, {start.index + passed, start.offset + 2 * passed});
    CodePointReader textRest = text.readerFromUnit(passed);
    return compareReaders(rest, textRest, count < 0 ? -1 : count - passed, match, fold);
  }
  CodePointReader reader(self, start);
  CodePointReader textReader = text.reader();
  return compareReaders(reader, textReader, count, match, fold);
}

bool equals(const IString& self, StringPosition start, const TextArgument& text, int count,
            CaseFold fold) {
  // Folding turns one code point into one code point, so texts of different lengths cannot be
  // equal. A UTF-16 text that is not counted yet skips this test, since counting would read it
  // through before the comparison does.
  if (count == -1 && text.knownLength() >= 0) {
    int rest = start.isEnd() ? 0 : self.getLength() - start.index;
    if (rest != text.knownLength()) return false;
  }
  return compare(self, start, text, count, TextMatch::kWhole, fold) == 0;
}

bool endsWith(const IString& self, const TextArgument& text, CaseFold fold) {
  int length = text.length();
  // Also keeps positionFromEnd from going back past the beginning.
  if (self.getLength() < length) return false;
  return compare(self, positionFromEnd(self, length), text, length, TextMatch::kWhole, fold) == 0;
}

StringPosition find(const IString& self, StringPosition start, const TextArgument& text,
                    CaseFold fold) {
  StringPosition from = resolveEnd(self, start);
  int known = text.knownLength();
  // Too little is left of the string to hold the text, so nothing need be read.
  if (known >= 0 && known > self.getLength() - from.index) return StringPosition::END;
  // Returns |start| and not |from|: an empty text is found at a real position, but a start of END
  // stays END.
  if (text.isEmpty()) return start;
  const wchar_t* units;
  int unitCount;
  const wchar_t* needle;
  int needleCount;
  // The unit scan compares exact values, so a search that ignores case goes to the readers.
  if (!fold.ignoresCase() && unitsOf(self, &units, &unitCount) &&
      text.getUTF16(&needle, &needleCount)) {
    if (needleCount < 0) needleCount = static_cast<int>(std::wcslen(needle));
    // Without surrogates each unit of the text is one code point, which the scan by units relies
    // on.
    if (hasNoSurrogate(needle, needleCount)) {
      int index = from.index;
      int p = findUTF16(units, unitCount, from.offset / 2, &index, needle, needleCount);
      // |p| is a unit number and |index| the matching code point index; they differ once a
      // surrogate pair lies before the match. A negative answer other than kUTF16NotFound falls
      // through to the readers.
      if (p >= 0) return {index, 2 * p};
      if (p == kUTF16NotFound) return StringPosition::END;
    }
  }
  return findByReaders(self, from, text, fold);
}

StringPosition findLast(const IString& self, StringPosition start, const TextArgument& text,
                        CaseFold fold) {
  const int length = self.getLength();
  const int textLength = text.length();
  // The last index where the text still fits: length 10 and text length 3 give 7. An earlier start
  // lowers it.
  int latest = length - textLength;
  if (!start.isEnd() && start.index < latest) latest = start.index;
  if (latest < 0) return StringPosition::END;
  // Reached only by an empty text with a start of END or at or behind the end.
  if (latest == length) return endOf(self);
  if (textLength == 0) return start;
  // A series of forward searches, each from the code point after the last.
  StringPosition last = StringPosition::END;
  StringPosition from = StringPosition::START;
  for (;;) {
    StringPosition match = find(self, from, text, fold);
    if (match.isEnd() || match.index > latest) return last;
    last = match;
    // Moves on by one code point, not by the text length, so overlapping matches count: "aa" in
    // "aaa" is found at 0, then at 1, and the answer is 1.
    from = self.movePosition(match, 1);
  }
}

StringPosition find(const IString& self, StringPosition start, const CodePointMatcher& matcher,
                    int* member) {
  StringPosition from = resolveEnd(self, start);
  if (member) *member = -1;
  unsigned int target;
  if (matcher.getSingleExact(&target)) {
    const wchar_t* units;
    int unitCount;
    // Only a code point that is exactly one unit can be found by comparing single units; others go
    // to the reader below.
    if (unitsOf(self, &units, &unitCount) && target < 0x10000 && !isSurrogate(target)) {
      int index = from.index;
      int begin;
      if (findUTF16Unit(units, unitCount, from.offset / 2, &index, &begin,
                        static_cast<wchar_t>(target)) < 0) {
        return StringPosition::END;
      }
      // A matcher with a single exact code point has one member, number 0.
      if (member) *member = 0;
      return {index, 2 * begin};
    }
    if (self.hasEncodingId(CLatin1CharEncoding::kId)) {
      // Latin-1 has no malformed bytes: byte offsets are indexes.
      const unsigned char* bytes = static_cast<const unsigned char*>(self.getData());
      // memchr looks at the low byte only: 0x141 would be sought as 0x41 and find "A", so targets
      // from 0x100 up are answered without a search.
      const void* hit = target < 0x100 ? std::memchr(bytes + from.offset, static_cast<int>(target),
                                                     self.getByteSize() - from.offset)
                                       : nullptr;
      if (!hit) return StringPosition::END;
      if (member) *member = 0;
      int offset = static_cast<int>(static_cast<const unsigned char*>(hit) - bytes);
      return {offset, offset};
    }
  }
  CodePointReader reader(self, from);
  return firstMatch(reader, matcher, member);
}

StringPosition findLast(const IString& self, StringPosition start, const CodePointMatcher& matcher,
                        int* member) {
  if (member) *member = -1;
  if (self.canStepBack()) {
    // Backward from behind the start code point.
    StringPosition from = start.isEnd() || start.index >= self.getLength()
                              ? StringPosition::END
                              : self.movePosition(start, 1);
    // A backward reader first reads the code point before its position. For start index 4 it
    // begins at 5, so that 4 is itself a candidate; the first match is then the last one in the
    // text.
    CodePointReader reader(self, from, -1, CodePointReader::kBackward);
    return firstMatch(reader, matcher, member);
  }
  // The code page cannot step back: a forward scan keeps the last match.
  StringPosition last = StringPosition::END;
  CodePointReader reader(self);
  while (reader.next()) {
    StringPosition position = reader.currentPosition();
    // Matches behind the start do not count, and indexes only rise from here.
    if (!start.isEnd() && position.index > start.index) break;
    int m = matcher.match(reader.current());
    if (m >= 0) {
      last = position;
      if (member) *member = m;
    }
  }
  return last;
}

int count(const IString& self, const CodePointMatcher& matcher) {
  int n = 0;
  unsigned int target;
  const wchar_t* units;
  int unitCount;
  if (matcher.getSingleExact(&target) && unitsOf(self, &units, &unitCount) && target < 0x10000 &&
      !isSurrogate(target)) {
    int index = 0;
    int begin;
    // The scan sets |index| to that of the hit. The hit is one unit and one code point, so both
    // numbers step on by one; without that the same unit would be found again.
    for (int p = 0; (p = findUTF16Unit(units, unitCount, p, &index, &begin,
                                       static_cast<wchar_t>(target))) >= 0;
         ++p, ++index) {
      ++n;
    }
    return n;
  }
  CodePointReader reader(self);
  while (reader.next()) {
    if (matcher.match(reader.current()) >= 0) ++n;
  }
  return n;
}

// Reads each entry once to note its first folded code point and its length. The string and the
// list are kept by pointer, so both must outlive the finder.
ListFinder::ListFinder(const IString& self, const ListArgument& list, CaseFold fold,
                       EmptyEntries empty)
    : self_(&self),
      list_(list),
      fold_(fold),
      empty_(empty),
      firstEmpty_(-1),
      firstBits_(0),
      entries_(inlineEntries_) {
  const int count = list.count();
  if (count > kInlineEntries) {
    moreEntries_.reset(new Entry[count]);
    entries_ = moreEntries_.get();
  }
  for (int i = 0; i < count; ++i) {
    TextArgument item = list.item(i);
    CodePointReader reader = item.reader();
    // An empty entry gets 0 as a placeholder; its length of 0 keeps it from being taken for a real
    // first code point.
    entries_[i].first = reader.next() ? fold(reader.current()) : 0;
    entries_[i].length = item.length();
    // One bit for each value modulo 64: 0x41 sets bit 1, as 0x81 would. Empty entries set none,
    // and the first of them is remembered.
    if (entries_[i].length > 0)
      firstBits_ |= std::uint64_t{1} << (entries_[i].first & 63);
    else if (firstEmpty_ < 0)
      firstEmpty_ = i;
  }
}

bool ListFinder::matchesAt(int entry, StringPosition position) const {
  // The first code point is known to match; a one-code-point entry is then
  // a match, a longer one is compared whole.
  if (entries_[entry].length == 1) return true;
  return compare(*self_, position, list_.item(entry), -1, TextMatch::kPrefix, fold_) == 0;
}

Occurrence ListFinder::matchOf(int entry, StringPosition start) const {
  // Must come first: last() passes entry -1 together with END when nothing was found, and entries_
  // must not be read with it.
  if (start.isEnd()) return Occurrence::none();
  // The entry's length gives the end of the match in the string, because folding keeps the number
  // of code points.
  return {start, self_->movePosition(start, entries_[entry].length), entry};
}

Occurrence ListFinder::next(StringPosition start) {
  const int count = list_.count();
  if (empty_ == EmptyEntries::kMatch && firstEmpty_ >= 0) {
    // The empty entry matches at the start, so the answer is there: it, or
    // an entry before it that matches there too. END as a start stays "not
    // found", as find answers it.
    if (start.isEnd()) return Occurrence::none();
    // Entries before the first empty one are not empty, and the lower number wins at the same
    // position.
    for (int i = 0; i < firstEmpty_; ++i) {
      if (compare(*self_, start, list_.item(i), -1, TextMatch::kPrefix, fold_) == 0)
        return matchOf(i, start);
    }
    return matchOf(firstEmpty_, start);
  }
  CodePointReader reader(*self_, resolveEnd(*self_, start));
  while (reader.next()) {
    const unsigned int codePoint = fold_(reader.current());
    // A clear bit proves that no entry begins with this code point; a set bit only makes it
    // possible, so the entries are then checked one by one.
    if (((firstBits_ >> (codePoint & 63)) & 1) == 0) continue;
    const StringPosition here = reader.currentPosition();
    // List order decides at one position: with "a" before "ab", "a" is the match even where "ab"
    // stands.
    for (int i = 0; i < count; ++i) {
      const Entry& entry = entries_[i];
      if (entry.length > 0 && entry.first == codePoint && matchesAt(i, here))
        return matchOf(i, here);
    }
  }
  return Occurrence::none();
}

Occurrence ListFinder::last(StringPosition start) {
  StringPosition best = StringPosition::END;
  int bestEntry = -1;
  for (int i = 0; i < list_.count(); ++i) {
    if (empty_ == EmptyEntries::kSkip && entries_[i].length == 0) continue;
    StringPosition match = findLast(*self_, start, list_.item(i), fold_);
    // Only a greater index replaces the best, so the earlier entry wins a tie. bestEntry is tested
    // first because |best| is still END before the first match.
    if (!match.isEnd() && (bestEntry < 0 || match.index > best.index)) {
      best = match;
      bestEntry = i;
    }
  }
  return matchOf(bestEntry, best);
}

}  // namespace internal
}  // namespace quon
