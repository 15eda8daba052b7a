// Building, trimming, replacing and case conversion of CString. Every
// building operation goes through splice(); the forms differ only in what
// they look for and what they insert.
#include <cstring>
#include <type_traits>

#include "quon/text/CString.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/UnicodeTable.h"
#include "quon/text/internal/CaseFold.h"
#include "quon/text/internal/CodePointMatcher.h"
#include "quon/text/internal/Occurrences.h"
#include "quon/text/internal/StringBlock.h"
#include "quon/text/internal/StringSplice.h"
#include "quon/text/internal/UTF16Scan.h"

namespace quon {

using internal::CaseFold;
using internal::CodePointMatcher;
using internal::CodePointOccurrences;
using internal::Insertion;
using internal::ListArgument;
using internal::ListOccurrences;
using internal::Occurrence;
using internal::SpliceRange;
using internal::StringBlock;
using internal::TextArgument;
using internal::TextOccurrences;

namespace {

constexpr CaseFold kExact = CaseFold::exact();

// splice() over the occurrences that |Occurrences| finds.
template <class Occurrences>
class EachOccurrence {
 public:
  // Keeps a reference, so the finder has to outlive this object; replaceEach() sees to that by
  // holding both for the length of the splice() call.
  explicit EachOccurrence(Occurrences& occurrences) : occurrences_(occurrences) {}

  // The unnamed int is the number of the range, which only OneRange needs. Here the finder goes by
  // |from| alone.
  bool operator()(const IString& target, StringPosition from, int, SpliceRange* range) {
    // The search runs on |target| and not on a remembered receiver, because splice() may work on a
    // UTF-8 copy, in which the byte offsets differ.
    Occurrence found = occurrences_.next(target, from);
    *range = {found.start, found.end};
    // A negative |which| means that nothing more was found. The range has been written even then,
    // so it counts only when the result is true.
    return found.which >= 0;
  }

 private:
  Occurrences& occurrences_;
};

// The forwarding reference accepts the temporaries that callers pass; they live until the caller's
// full expression ends, thus longer than the splice. For an lvalue argument the deduced type is
// itself a reference, and removing it keeps EachOccurrence a template over the plain finder type.
template <class Occurrences>
P<IString> replaceEach(const IString& self, Occurrences&& occurrences, Insertion insertion) {
  EachOccurrence<std::remove_reference_t<Occurrences>> each(occurrences);
  return splice(self, each, insertion);
}

// One range given by its start and count; on the UTF-8 copy the start is
// found again by its index.
class OneRange {
 public:
  // |start| must be resolved already and |count| clipped to what follows it, as replaceRangeOf()
  // does; nothing is checked again here.
  OneRange(const IString& self, StringPosition start, int count)
      : self_(self), start_(start), count_(count) {}

  // There is a single range, number 0. Any later request returns false and ends the splice;
  // without this test the same range would be delivered again and again.
  bool operator()(const IString& target, StringPosition, int number, SpliceRange* range) const {
    if (number > 0) return false;
    // Comparing addresses tells the receiver from its copy. The index holds in both but the offset
    // does not: after U+00E9, index 1 is at offset 1 in Latin-1 and at offset 2 in UTF-8.
    StringPosition from = &target == &self_ ? start_ : target.getPosition(start_.index);
    *range = {from, target.movePosition(from, count_)};
    return true;
  }

 private:
  const IString& self_;
  StringPosition start_;
  int count_;
};

// Taking a TextArgument lets wide, narrow and IString texts convert at the call, so one function
// serves all the overloads. The converted temporary lives until this function returns, which
// covers its use by the insertion.
P<IString> replaceRangeOf(const IString& self, StringPosition start, int count,
                          const TextArgument& text) {
  // END is the end of the string, and a range never runs past it.
  start = resolveEnd(self, start);
  // Uses the index, which is why END had to be resolved before. For an append to a string of 5
  // this is 5 - 5 = 0.
  int rest = self.getLength() - start.index;
  // With length 5 and start 3 the rest is 2, so counts of -1 and of 9 both become 2, while 1 stays
  // 1.
  if (count < 0 || count > rest) count = rest;
  OneRange range(self, start, count);
  Insertion insertion(text);
  return splice(self, range, insertion);
}

// Where a trim takes code points off.
enum class TrimSides { kStart, kEnd, kBoth };

// The slice without the code points |matcher| takes at |sides|; the empty
// Latin-1 string when nothing is left.
P<IString> trimmed(const IString& self, const CodePointMatcher& matcher, TrimSides sides) {
  const bool atStart = sides != TrimSides::kEnd;
  const bool atEnd = sides != TrimSides::kStart;
  // START and END are what substring() gets for a side that is not trimmed.
  StringPosition from = StringPosition::START;
  StringPosition to = StringPosition::END;
  if (atStart) {
    // Stops at the first code point to keep, or runs out of text. In the second case the reader's
    // position is END, which the test below takes as nothing left.
    CodePointReader reader(self);
    while (reader.next() && matcher.match(reader.current()) >= 0) {
    }
    from = reader.currentPosition();
    // Leaving here also guarantees that at least one code point stays. The pass from the end
    // therefore stops at |from| at the latest and needs no lower bound of its own.
    if (from.isEnd()) return CString::makeEmptyLatin1();
  }
  if (atEnd) {
    // END stands for no code point to keep found so far.
    StringPosition last = StringPosition::END;
    if (self.canStepBack()) {
      // Going backwards touches only the code points to be removed and the one that stops the
      // loop, however long the text is.
      CodePointReader reader(self, StringPosition::END, -1, CodePointReader::kBackward);
      while (reader.next() && matcher.match(reader.current()) >= 0) {
      }
      last = reader.currentPosition();
    } else {
      // Without backward steps, each code point to keep overwrites |last|, so the final value is
      // the last of them. For "a b " and a blank, |last| goes from index 0 to 2 and the closing
      // blank leaves it there. Starting at |from| skips what the first pass already took.
      CodePointReader reader(self, from);
      while (reader.next()) {
        if (matcher.match(reader.current()) < 0) last = reader.currentPosition();
      }
    }
    if (last.isEnd()) return CString::makeEmptyLatin1();
    // |last| is the position of a code point that stays, while substring() wants the end behind
    // it, hence the step of one: index 2 becomes 3.
    to = self.movePosition(last, 1);
  }
  return self.substring(from, to);
}

// Passes three arguments, so the call goes to the function above. The matcher is a temporary that
// lives until that call returns.
P<IString> trimmed(const IString& self, unsigned int codePoint, CaseFold fold, TrimSides sides) {
  return trimmed(self, CodePointMatcher(codePoint, fold), sides);
}

// With a code point both this template and the function above match exactly, and C++ then prefers
// the function that is not a template. So this one is left with the sets.
template <class Set>
P<IString> trimmed(const IString& self, Set& set, CaseFold fold, TrimSides sides) {
  return trimmed(self, CodePointMatcher(set, fold), sides);
}

// Case mapping of UTF-16 units without surrogates, which map to such units
// again: one pass up to the first change, then one that maps the rest into
// the new buffer. Null when a surrogate (or a mapping that leaves the
// plane) calls for the general path.
template <class Map>
P<IString> mapUTF16Units(const IString& self, const Map& map, bool* done) {
  // Reading the bytes as wchar_t assumes a wchar_t of 16 bits, as on Windows; with a wider one
  // both this cast and the division by 2 below would be wrong.
  const wchar_t* units = static_cast<const wchar_t*>(self.getData());
  const int count = self.getByteSize() / 2;
  *done = false;
  int i = 0;
  for (; i < count; ++i) {
    unsigned int unit = units[i];
    // |done| is still false here, which tells the caller to ignore the null result and use the
    // general path.
    if (internal::isSurrogate(unit)) return nullptr;
    if (map(unit) != unit) break;
  }
  *done = true;
  // No unit changes, so the receiver itself is returned and nothing is allocated.
  if (i == count) return P<IString>(const_cast<IString*>(&self));
  P<ICharEncoding> encoding = self.getEncoding();
  // One unit maps to one unit, so the result has the size of the source. As |count| is half of an
  // int byte size, doubling it cannot overflow.
  StringBlock block(*encoding, 2 * count);
  wchar_t* mapped = reinterpret_cast<wchar_t*>(block.text());
  // The first |i| units were found unchanged and are copied in one go; the loop goes on with unit
  // |i|, the first that differs.
  std::memcpy(mapped, units, 2 * static_cast<std::size_t>(i));
  for (; i < count; ++i) {
    unsigned int to = map(units[i]);
    // The first pass stopped at |i|, so surrogates behind it show up only here. A mapping above
    // 0xFFFF would need two units where the buffer has room for one. |done| was set before, so it
    // has to be taken back.
    if (internal::isSurrogate(units[i]) || to > 0xFFFF || internal::isSurrogate(to)) {
      *done = false;
      return nullptr;
    }
    mapped[i] = static_cast<wchar_t>(to);
  }
  // Without surrogates each unit is one code point, so the receiver's length holds for the result.
  return block.makeString<CString>(self.getLength(), encoding.get());
}

// Maps every code point with |map|, in the receiver's encoding. Mapped code
// points without a form there are left out (the code page), and the length
// counts those stored.
template <class Map>
P<IString> mapCase(const IString& self, const Map& map) {
  if (self.isEmpty()) return P<IString>(const_cast<IString*>(&self));
  if (self.hasEncodingId(CUTF16CharEncoding::kId)) {
    bool done;
    P<IString> mapped = mapUTF16Units(self, map, &done);
    // When this falls through, nothing of the attempt is kept and the general path starts from the
    // first code point.
    if (done) return mapped;
  }
  P<ICharEncoding> encoding = self.getEncoding();
  CodePointReader reader(self);
  // Mapped code points may take more bytes than the originals, so the sum is kept in 64 bits,
  // where it cannot wrap as an int could.
  std::int64_t byteSize = 0;
  std::int64_t length = 0;
  bool changed = false;
  while (reader.next()) {
    unsigned int to = map(reader.current());
    changed |= to != reader.current();
    int size = encoding->getEncodedSize(to);
    if (size > 0) {
      byteSize += size;
      ++length;
    }
  }
  if (!changed) return P<IString>(const_cast<IString*>(&self));
  StringBlock block(*encoding, byteSize);
  unsigned char* buffer = block.text();
  const int textSize = block.byteSize();
  int out = 0;
  // The measuring pass left the reader at the end; without going back, the loop would stop at once
  // and the block would stay unwritten. |map| has to give the same answers as before, since the
  // block was sized by them. encode() returns the offset for the next code point.
  reader.seek(StringPosition::START);
  while (reader.next()) out = encoding->encode(map(reader.current()), buffer, textSize, out);
  // At most one code point is stored for each one read, so the length is no greater than the
  // receiver's and fits an int.
  return block.makeString<CString>(static_cast<int>(length), encoding.get());
}

// The table's upper-case mapping, with ASCII, most of any text, answered
// inline. Lower-casing is the ignore-case fold itself.
struct UpperCase {
  const UnicodeTable& table;
  unsigned int operator()(unsigned int c) const {
    // One unsigned comparison checks both ends of the range: 'c' gives 99 - 97 = 2, below 26, and
    // becomes 67, 'C'; '{' gives 26 and stays; 'A' wraps around to a huge number and stays.
    if (c < 0x80) return c - 'a' < 26u ? c - 32 : c;
    return static_cast<unsigned int>(table.mapUpper(static_cast<int>(c)));
  }
};

}  // namespace

// --- append, prepend, replaceRange ------------------------------------------

P<IString> CString::append(const wchar_t* text) const {
  // The count of 0 makes the range empty, so nothing is removed and the text goes in at the end.
  return replaceRangeOf(*this, endPosition(), 0, text);
}
P<IString> CString::append(const char* text) const {
  return replaceRangeOf(*this, endPosition(), 0, text);
}
P<IString> CString::append(const IString* text) const {
  return replaceRangeOf(*this, endPosition(), 0, text);
}
P<IString> CString::prepend(const wchar_t* text) const {
  return replaceRangeOf(*this, StringPosition::START, 0, text);
}
P<IString> CString::prepend(const char* text) const {
  return replaceRangeOf(*this, StringPosition::START, 0, text);
}
P<IString> CString::prepend(const IString* text) const {
  return replaceRangeOf(*this, StringPosition::START, 0, text);
}

P<IString> CString::replaceRange(StringPosition start, int count, const wchar_t* text) const {
  return replaceRangeOf(*this, start, count, text);
}
P<IString> CString::replaceRange(int start, int count, const wchar_t* text) const {
  // The StringPosition that getPosition() returns selects the other overload, so this does not
  // call itself.
  return replaceRange(getPosition(start), count, text);
}
P<IString> CString::replaceRange(StringPosition start, int count, const char* text) const {
  return replaceRangeOf(*this, start, count, text);
}
P<IString> CString::replaceRange(int start, int count, const char* text) const {
  return replaceRange(getPosition(start), count, text);
}
P<IString> CString::replaceRange(StringPosition start, int count, const IString* text) const {
  return replaceRangeOf(*this, start, count, text);
}
P<IString> CString::replaceRange(int start, int count, const IString* text) const {
  return replaceRange(getPosition(start), count, text);
}

// --- Trimming ---------------------------------------------------------------

P<IString> CString::trim(unsigned int codePoint) const {
  return trimmed(*this, codePoint, kExact, TrimSides::kBoth);
}
P<IString> CString::trimIgnoreCase(unsigned int codePoint) const {
  return trimmed(*this, codePoint, CaseFold::ignoringCase(), TrimSides::kBoth);
}
P<IString> CString::trimStart(unsigned int codePoint) const {
  return trimmed(*this, codePoint, kExact, TrimSides::kStart);
}
P<IString> CString::trimStartIgnoreCase(unsigned int codePoint) const {
  return trimmed(*this, codePoint, CaseFold::ignoringCase(), TrimSides::kStart);
}
P<IString> CString::trimEnd(unsigned int codePoint) const {
  return trimmed(*this, codePoint, kExact, TrimSides::kEnd);
}
P<IString> CString::trimEndIgnoreCase(unsigned int codePoint) const {
  return trimmed(*this, codePoint, CaseFold::ignoringCase(), TrimSides::kEnd);
}

P<IString> CString::trimAnyOf(WSet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kBoth);
}
P<IString> CString::trimAnyOf(CSet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kBoth);
}
P<IString> CString::trimAnyOf(USet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kBoth);
}
P<IString> CString::trimAnyOfIgnoreCase(WSet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kBoth);
}
P<IString> CString::trimAnyOfIgnoreCase(CSet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kBoth);
}
P<IString> CString::trimAnyOfIgnoreCase(USet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kBoth);
}
P<IString> CString::trimStartAnyOf(WSet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kStart);
}
P<IString> CString::trimStartAnyOf(CSet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kStart);
}
P<IString> CString::trimStartAnyOf(USet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kStart);
}
P<IString> CString::trimStartAnyOfIgnoreCase(WSet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kStart);
}
P<IString> CString::trimStartAnyOfIgnoreCase(CSet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kStart);
}
P<IString> CString::trimStartAnyOfIgnoreCase(USet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kStart);
}
P<IString> CString::trimEndAnyOf(WSet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kEnd);
}
P<IString> CString::trimEndAnyOf(CSet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kEnd);
}
P<IString> CString::trimEndAnyOf(USet& set) const {
  return trimmed(*this, set, kExact, TrimSides::kEnd);
}
P<IString> CString::trimEndAnyOfIgnoreCase(WSet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kEnd);
}
P<IString> CString::trimEndAnyOfIgnoreCase(CSet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kEnd);
}
P<IString> CString::trimEndAnyOfIgnoreCase(USet& set) const {
  return trimmed(*this, set, CaseFold::ignoringCase(), TrimSides::kEnd);
}

// --- Replacing every occurrence ----------------------------------------------

P<IString> CString::replace(const wchar_t* find, const wchar_t* replacement) const {
  // The finder and the insertion are temporaries that live until replaceEach() returns, and the
  // splice is finished by then.
  return replaceEach(*this, TextOccurrences(find, kExact), Insertion(replacement));
}
P<IString> CString::replace(const char* find, const char* replacement) const {
  return replaceEach(*this, TextOccurrences(find, kExact), Insertion(replacement));
}
P<IString> CString::replace(const IString* find, const IString* replacement) const {
  return replaceEach(*this, TextOccurrences(find, kExact), Insertion(replacement));
}
P<IString> CString::replace(unsigned int find, unsigned int replacement) const {
  // A named local, so the matcher outlives the finder that is built on it.
  CodePointMatcher matcher(find, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}

P<IString> CString::replaceIgnoreCase(const wchar_t* find, const wchar_t* replacement) const {
  return replaceEach(*this, TextOccurrences(find, CaseFold::ignoringCase()),
                     Insertion(replacement));
}
P<IString> CString::replaceIgnoreCase(const char* find, const char* replacement) const {
  return replaceEach(*this, TextOccurrences(find, CaseFold::ignoringCase()),
                     Insertion(replacement));
}
P<IString> CString::replaceIgnoreCase(const IString* find, const IString* replacement) const {
  return replaceEach(*this, TextOccurrences(find, CaseFold::ignoringCase()),
                     Insertion(replacement));
}
P<IString> CString::replaceIgnoreCase(unsigned int find, unsigned int replacement) const {
  CodePointMatcher matcher(find, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}

P<IString> CString::replaceAnyOf(WList& texts, const wchar_t* replacement) const {
  ListArgument list(texts);
  // Unlike the other finders, the one for lists is also given the receiver when it is made, not
  // only the target of each search.
  return replaceEach(*this, ListOccurrences(*this, list, kExact), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(CList& texts, const char* replacement) const {
  ListArgument list(texts);
  return replaceEach(*this, ListOccurrences(*this, list, kExact), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(SList& texts, const IString* replacement) const {
  ListArgument list(texts);
  return replaceEach(*this, ListOccurrences(*this, list, kExact), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(WSet& set, const IString* replacement) const {
  CodePointMatcher matcher(set, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(CSet& set, const IString* replacement) const {
  CodePointMatcher matcher(set, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(USet& set, const IString* replacement) const {
  CodePointMatcher matcher(set, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(WSet& set, unsigned int replacement) const {
  CodePointMatcher matcher(set, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(CSet& set, unsigned int replacement) const {
  CodePointMatcher matcher(set, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOf(USet& set, unsigned int replacement) const {
  CodePointMatcher matcher(set, kExact);
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}

P<IString> CString::replaceAnyOfIgnoreCase(WList& texts, const wchar_t* replacement) const {
  ListArgument list(texts);
  return replaceEach(*this, ListOccurrences(*this, list, CaseFold::ignoringCase()),
                     Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(CList& texts, const char* replacement) const {
  ListArgument list(texts);
  return replaceEach(*this, ListOccurrences(*this, list, CaseFold::ignoringCase()),
                     Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(SList& texts, const IString* replacement) const {
  ListArgument list(texts);
  return replaceEach(*this, ListOccurrences(*this, list, CaseFold::ignoringCase()),
                     Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(WSet& set, const IString* replacement) const {
  CodePointMatcher matcher(set, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(CSet& set, const IString* replacement) const {
  CodePointMatcher matcher(set, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(USet& set, const IString* replacement) const {
  CodePointMatcher matcher(set, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(WSet& set, unsigned int replacement) const {
  CodePointMatcher matcher(set, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(CSet& set, unsigned int replacement) const {
  CodePointMatcher matcher(set, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}
P<IString> CString::replaceAnyOfIgnoreCase(USet& set, unsigned int replacement) const {
  CodePointMatcher matcher(set, CaseFold::ignoringCase());
  return replaceEach(*this, CodePointOccurrences(matcher), Insertion(replacement));
}

// --- Case -------------------------------------------------------------------

P<IString> CString::toLowerCase() const { return mapCase(*this, CaseFold::ignoringCase()); }
P<IString> CString::toUpperCase() const {
  // The functor holds a reference to the shared table, not a copy, so making it for each call
  // costs next to nothing.
  return mapCase(*this, UpperCase{UnicodeTable::instance()});
}

}  // namespace quon
