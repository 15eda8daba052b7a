// Searches, tokens and counting of CString. The work is done once, in
// TextSearch.h and the occurrence finders, for every form of the argument;
// the index forms turn their index into a position first.
#include "quon/text/CString.h"
#include "quon/text/internal/CodePointMatcher.h"
#include "quon/text/internal/Occurrences.h"
#include "quon/text/internal/TextSearch.h"

namespace quon {

using internal::CaseFold;
using internal::CodePointMatcher;
using internal::CodePointOccurrences;
using internal::ListArgument;
using internal::ListOccurrences;
using internal::Occurrence;
using internal::TextOccurrences;

namespace {

// The unnamed namespace keeps this constant private to the file, so a constant of the same name in
// another source file does not clash with it.
constexpr CaseFold kExact = CaseFold::exact();

// Runs one forward search for whichever entry of the list occurs next. The finder is built for
// this call and dropped on return, so repeated searches over the same list set it up again each
// time.
StringPosition findInList(const IString& self, const ListArgument& list, StringPosition start,
                          CaseFold fold, int* matched) {
  // EmptyEntries::kMatch is chosen explicitly for searches. The token and counting functions go
  // through ListOccurrences, which is given no such choice here, so do not assume that both treat
  // an empty entry alike.
  internal::ListFinder finder(self, list, fold, internal::EmptyEntries::kMatch);
  Occurrence found = finder.next(start);
  // Written whether or not something was found, so a caller who passes a pointer gets a fresh
  // value after each search. A null pointer means that the caller does not want to know which
  // entry matched.
  if (matched) *matched = found.which;
  // Only the start is returned and the end of the occurrence is dropped. A caller who wants to go
  // on behind the match has to work out its length, for which the matched entry is needed when the
  // entries differ in length.
  return found.start;
}

StringPosition findLastInList(const IString& self, const ListArgument& list, StringPosition start,
                              CaseFold fold, int* matched) {
  // Set up exactly as in findInList, including the treatment of empty entries, so that the forward
  // and backward searches agree on what counts as a match. Only the call to last instead of next
  // sets the direction.
  internal::ListFinder finder(self, list, fold, internal::EmptyEntries::kMatch);
  Occurrence found = finder.last(start);
  if (matched) *matched = found.which;
  return found.start;
}

// The text from |position| up to the next occurrence (or the end), after
// which |position| moves behind the occurrence (END when there is none);
// null once |position| is END.
template <class Occurrences>
P<IString> tokenAt(const IString& self, StringPosition& position, Occurrences&& separators,
                   int* matched) {
  // END marks a finished walk, so it is tested before any search. This lets callers loop until
  // they receive null: with "a,b" and a comma, the calls return "a", then "b" while position
  // becomes END, then null.
  if (position.isEnd()) {
    // No separator was looked for on this path, so -1 is stored to keep an index from an earlier
    // call from being taken for a new match.
    if (matched) *matched = -1;
    return nullptr;
  }
  // The search begins at position, which after an earlier call lies behind the previous separator,
  // so that separator is not seen a second time.
  Occurrence separator = separators.next(self, position);
  // The last token has no separator after it, so this is negative there although a token is still
  // returned. Callers must therefore end their loop on the null result and not on a negative
  // index.
  if (matched) *matched = separator.which;
  // The token has to be cut before position is overwritten, because position is still its left
  // bound. Adjacent separators are not merged: in "a,,b" the second call finds a comma right at
  // position, so both bounds are the same.
  P<IString> token = self.substring(position, separator.start);
  // Moves to the end of the separator, not its start; stopping at the start would make the next
  // call find the same separator again. With a two-character separator, position skips both
  // characters.
  position = separator.end;
  return token;
}

// Non-overlapping occurrences, left to right.
template <class Occurrences>
int countOf(const IString& self, Occurrences&& occurrences) {
  // The finder comes in by forwarding reference, so callers may pass a temporary, and the same
  // object then serves every step of the loop.
  int n = 0;
  // Resuming at found.end is what keeps occurrences from overlapping: "aa" in "aaaa" is found at 0
  // and 2, then not again, giving 2 and not 3. The loop stops only when which is negative, so a
  // finder used here must move forward and finally report that nothing is left.
  for (Occurrence found = occurrences.next(self, StringPosition::START); found.which >= 0;
       found = occurrences.next(self, found.end)) {
    ++n;
  }
  return n;
}

}  // namespace

// --- find ------------------------------------------------------------------

StringPosition CString::find(unsigned int codePoint, StringPosition start) const {
  // A single code point is wrapped in a matcher so that it shares the search used for sets. The
  // null pointer says that no index is wanted, as there is only one candidate.
  return internal::find(*this, start, CodePointMatcher(codePoint, kExact), nullptr);
}
// The StringPosition made from the index picks the overload above; handing on the plain int would
// make this function call itself.
StringPosition CString::find(unsigned int codePoint, int start) const {
  return find(codePoint, getPosition(start));
}
// Text goes straight to the shared search without a matcher, as a text can span several code
// points. The three pointer types differ only in how the argument arrives.
StringPosition CString::find(const wchar_t* text, StringPosition start) const {
  return internal::find(*this, start, text, kExact);
}
StringPosition CString::find(const wchar_t* text, int start) const {
  return find(text, getPosition(start));
}
StringPosition CString::find(const char* text, StringPosition start) const {
  return internal::find(*this, start, text, kExact);
}
StringPosition CString::find(const char* text, int start) const {
  return find(text, getPosition(start));
}
StringPosition CString::find(const IString* text, StringPosition start) const {
  return internal::find(*this, start, text, kExact);
}
StringPosition CString::find(const IString* text, int start) const {
  return find(text, getPosition(start));
}

// The fold is given to the matcher and not to the search, so for code points the matcher decides
// whether 'a' and 'A' are the same. The text forms below pass it to the search itself.
StringPosition CString::findIgnoreCase(unsigned int codePoint, StringPosition start) const {
  return internal::find(*this, start, CodePointMatcher(codePoint, CaseFold::ignoringCase()),
                        nullptr);
}
StringPosition CString::findIgnoreCase(unsigned int codePoint, int start) const {
  return findIgnoreCase(codePoint, getPosition(start));
}
// Must stay in step with find: same start, same argument, and only the fold replaced.
StringPosition CString::findIgnoreCase(const wchar_t* text, StringPosition start) const {
  return internal::find(*this, start, text, CaseFold::ignoringCase());
}
StringPosition CString::findIgnoreCase(const wchar_t* text, int start) const {
  return findIgnoreCase(text, getPosition(start));
}
StringPosition CString::findIgnoreCase(const char* text, StringPosition start) const {
  return internal::find(*this, start, text, CaseFold::ignoringCase());
}
StringPosition CString::findIgnoreCase(const char* text, int start) const {
  return findIgnoreCase(text, getPosition(start));
}
StringPosition CString::findIgnoreCase(const IString* text, StringPosition start) const {
  return internal::find(*this, start, text, CaseFold::ignoringCase());
}
StringPosition CString::findIgnoreCase(const IString* text, int start) const {
  return findIgnoreCase(text, getPosition(start));
}

// --- findAnyOf -------------------------------------------------------------

StringPosition CString::findAnyOf(WList& texts, StringPosition start, int* matched) const {
  // The temporary ListArgument lives until the end of the full expression, so it outlasts the
  // finder that findInList builds from it. Storing that finder beyond the call would break this.
  return findInList(*this, ListArgument(texts), start, kExact, matched);
}
// Besides converting the index, this form has to hand on matched, or the caller's variable would
// stay unwritten.
StringPosition CString::findAnyOf(WList& texts, int start, int* matched) const {
  return findAnyOf(texts, getPosition(start), matched);
}
StringPosition CString::findAnyOf(CList& texts, StringPosition start, int* matched) const {
  return findInList(*this, ListArgument(texts), start, kExact, matched);
}
StringPosition CString::findAnyOf(CList& texts, int start, int* matched) const {
  return findAnyOf(texts, getPosition(start), matched);
}
StringPosition CString::findAnyOf(SList& texts, StringPosition start, int* matched) const {
  return findInList(*this, ListArgument(texts), start, kExact, matched);
}
StringPosition CString::findAnyOf(SList& texts, int start, int* matched) const {
  return findAnyOf(texts, getPosition(start), matched);
}
// A set is searched by code point through a matcher, while a list is searched by whole texts
// through a ListFinder. Since a set can hold several candidates, matched is passed on here, where
// find with one code point passes null.
StringPosition CString::findAnyOf(WSet& set, StringPosition start, int* matched) const {
  return internal::find(*this, start, CodePointMatcher(set, kExact), matched);
}
StringPosition CString::findAnyOf(WSet& set, int start, int* matched) const {
  return findAnyOf(set, getPosition(start), matched);
}
StringPosition CString::findAnyOf(CSet& set, StringPosition start, int* matched) const {
  return internal::find(*this, start, CodePointMatcher(set, kExact), matched);
}
StringPosition CString::findAnyOf(CSet& set, int start, int* matched) const {
  return findAnyOf(set, getPosition(start), matched);
}
StringPosition CString::findAnyOf(USet& set, StringPosition start, int* matched) const {
  return internal::find(*this, start, CodePointMatcher(set, kExact), matched);
}
StringPosition CString::findAnyOf(USet& set, int start, int* matched) const {
  return findAnyOf(set, getPosition(start), matched);
}

// Shares findInList with the exact form, so empty entries and matched are handled in the same way
// and the fold is the only difference.
StringPosition CString::findAnyOfIgnoreCase(WList& texts, StringPosition start,
                                            int* matched) const {
  return findInList(*this, ListArgument(texts), start, CaseFold::ignoringCase(), matched);
}
StringPosition CString::findAnyOfIgnoreCase(WList& texts, int start, int* matched) const {
  return findAnyOfIgnoreCase(texts, getPosition(start), matched);
}
StringPosition CString::findAnyOfIgnoreCase(CList& texts, StringPosition start,
                                            int* matched) const {
  return findInList(*this, ListArgument(texts), start, CaseFold::ignoringCase(), matched);
}
StringPosition CString::findAnyOfIgnoreCase(CList& texts, int start, int* matched) const {
  return findAnyOfIgnoreCase(texts, getPosition(start), matched);
}
StringPosition CString::findAnyOfIgnoreCase(SList& texts, StringPosition start,
                                            int* matched) const {
  return findInList(*this, ListArgument(texts), start, CaseFold::ignoringCase(), matched);
}
StringPosition CString::findAnyOfIgnoreCase(SList& texts, int start, int* matched) const {
  return findAnyOfIgnoreCase(texts, getPosition(start), matched);
}
// As in the exact set form, matched goes to the search and the fold to the matcher. Both have to
// be kept when another kind of set is added.
StringPosition CString::findAnyOfIgnoreCase(WSet& set, StringPosition start, int* matched) const {
  return internal::find(*this, start, CodePointMatcher(set, CaseFold::ignoringCase()), matched);
}
StringPosition CString::findAnyOfIgnoreCase(WSet& set, int start, int* matched) const {
  return findAnyOfIgnoreCase(set, getPosition(start), matched);
}
StringPosition CString::findAnyOfIgnoreCase(CSet& set, StringPosition start, int* matched) const {
  return internal::find(*this, start, CodePointMatcher(set, CaseFold::ignoringCase()), matched);
}
StringPosition CString::findAnyOfIgnoreCase(CSet& set, int start, int* matched) const {
  return findAnyOfIgnoreCase(set, getPosition(start), matched);
}
StringPosition CString::findAnyOfIgnoreCase(USet& set, StringPosition start, int* matched) const {
  return internal::find(*this, start, CodePointMatcher(set, CaseFold::ignoringCase()), matched);
}
StringPosition CString::findAnyOfIgnoreCase(USet& set, int start, int* matched) const {
  return findAnyOfIgnoreCase(set, getPosition(start), matched);
}

// --- findLast --------------------------------------------------------------

StringPosition CString::findLast(const wchar_t* text, StringPosition start) const {
  // Start is handed on untouched, so what it means for a backward search is decided in
  // internal::findLast and not here. The wide, narrow and IString forms get the same treatment
  // that way.
  return internal::findLast(*this, start, text, kExact);
}
StringPosition CString::findLast(const wchar_t* text, int start) const {
  return findLast(text, getPosition(start));
}
StringPosition CString::findLast(const char* text, StringPosition start) const {
  return internal::findLast(*this, start, text, kExact);
}
StringPosition CString::findLast(const char* text, int start) const {
  return findLast(text, getPosition(start));
}
StringPosition CString::findLast(const IString* text, StringPosition start) const {
  return internal::findLast(*this, start, text, kExact);
}
StringPosition CString::findLast(const IString* text, int start) const {
  return findLast(text, getPosition(start));
}
// Uses the same matcher as the forward search, so a code point that find accepts is judged by the
// same rule here; only the search function differs.
StringPosition CString::findLast(unsigned int codePoint, StringPosition start) const {
  return internal::findLast(*this, start, CodePointMatcher(codePoint, kExact), nullptr);
}
StringPosition CString::findLast(unsigned int codePoint, int start) const {
  return findLast(codePoint, getPosition(start));
}

// Changes the fold of findLast and nothing else. The index forms that follow convert their start
// and then call this name again, which keeps the fold.
StringPosition CString::findLastIgnoreCase(const wchar_t* text, StringPosition start) const {
  return internal::findLast(*this, start, text, CaseFold::ignoringCase());
}
StringPosition CString::findLastIgnoreCase(const wchar_t* text, int start) const {
  return findLastIgnoreCase(text, getPosition(start));
}
StringPosition CString::findLastIgnoreCase(const char* text, StringPosition start) const {
  return internal::findLast(*this, start, text, CaseFold::ignoringCase());
}
StringPosition CString::findLastIgnoreCase(const char* text, int start) const {
  return findLastIgnoreCase(text, getPosition(start));
}
StringPosition CString::findLastIgnoreCase(const IString* text, StringPosition start) const {
  return internal::findLast(*this, start, text, CaseFold::ignoringCase());
}
StringPosition CString::findLastIgnoreCase(const IString* text, int start) const {
  return findLastIgnoreCase(text, getPosition(start));
}
// The matcher carries the fold, and null is passed because a single code point leaves no choice to
// report.
StringPosition CString::findLastIgnoreCase(unsigned int codePoint, StringPosition start) const {
  return internal::findLast(*this, start, CodePointMatcher(codePoint, CaseFold::ignoringCase()),
                            nullptr);
}
StringPosition CString::findLastIgnoreCase(unsigned int codePoint, int start) const {
  return findLastIgnoreCase(codePoint, getPosition(start));
}

// --- findLastAnyOf ---------------------------------------------------------

StringPosition CString::findLastAnyOf(WList& texts, StringPosition start, int* matched) const {
  // Goes through findLastInList, so matched is written there on success and failure alike, as it
  // is for the forward list search.
  return findLastInList(*this, ListArgument(texts), start, kExact, matched);
}
StringPosition CString::findLastAnyOf(WList& texts, int start, int* matched) const {
  return findLastAnyOf(texts, getPosition(start), matched);
}
StringPosition CString::findLastAnyOf(CList& texts, StringPosition start, int* matched) const {
  return findLastInList(*this, ListArgument(texts), start, kExact, matched);
}
StringPosition CString::findLastAnyOf(CList& texts, int start, int* matched) const {
  return findLastAnyOf(texts, getPosition(start), matched);
}
StringPosition CString::findLastAnyOf(SList& texts, StringPosition start, int* matched) const {
  return findLastInList(*this, ListArgument(texts), start, kExact, matched);
}
StringPosition CString::findLastAnyOf(SList& texts, int start, int* matched) const {
  return findLastAnyOf(texts, getPosition(start), matched);
}
// Sets bypass findLastInList and its finder; the matcher tests single code points, and writing
// matched is left to internal::findLast.
StringPosition CString::findLastAnyOf(WSet& set, StringPosition start, int* matched) const {
  return internal::findLast(*this, start, CodePointMatcher(set, kExact), matched);
}
StringPosition CString::findLastAnyOf(WSet& set, int start, int* matched) const {
  return findLastAnyOf(set, getPosition(start), matched);
}
StringPosition CString::findLastAnyOf(CSet& set, StringPosition start, int* matched) const {
  return internal::findLast(*this, start, CodePointMatcher(set, kExact), matched);
}
StringPosition CString::findLastAnyOf(CSet& set, int start, int* matched) const {
  return findLastAnyOf(set, getPosition(start), matched);
}
StringPosition CString::findLastAnyOf(USet& set, StringPosition start, int* matched) const {
  return internal::findLast(*this, start, CodePointMatcher(set, kExact), matched);
}
StringPosition CString::findLastAnyOf(USet& set, int start, int* matched) const {
  return findLastAnyOf(set, getPosition(start), matched);
}

// Combines the backward list search with the fold that ignores case. The position returned is the
// start of the occurrence, as with the forward forms, not its end.
StringPosition CString::findLastAnyOfIgnoreCase(WList& texts, StringPosition start,
                                                int* matched) const {
  return findLastInList(*this, ListArgument(texts), start, CaseFold::ignoringCase(), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(WList& texts, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(texts, getPosition(start), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(CList& texts, StringPosition start,
                                                int* matched) const {
  return findLastInList(*this, ListArgument(texts), start, CaseFold::ignoringCase(), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(CList& texts, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(texts, getPosition(start), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(SList& texts, StringPosition start,
                                                int* matched) const {
  return findLastInList(*this, ListArgument(texts), start, CaseFold::ignoringCase(), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(SList& texts, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(texts, getPosition(start), matched);
}
// The matcher is a temporary that lives through the whole call, which is long enough because only
// a position is returned.
StringPosition CString::findLastAnyOfIgnoreCase(WSet& set, StringPosition start,
                                                int* matched) const {
  return internal::findLast(*this, start, CodePointMatcher(set, CaseFold::ignoringCase()), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(WSet& set, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(set, getPosition(start), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(CSet& set, StringPosition start,
                                                int* matched) const {
  return internal::findLast(*this, start, CodePointMatcher(set, CaseFold::ignoringCase()), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(CSet& set, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(set, getPosition(start), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(USet& set, StringPosition start,
                                                int* matched) const {
  return internal::findLast(*this, start, CodePointMatcher(set, CaseFold::ignoringCase()), matched);
}
StringPosition CString::findLastAnyOfIgnoreCase(USet& set, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(set, getPosition(start), matched);
}

// --- Tokens ----------------------------------------------------------------

P<IString> CString::nextToken(StringPosition& position, const wchar_t* separator) const {
  // Position is both input and output, and it is the only state carried from one call to the next,
  // as the finder is rebuilt each time. Callers may therefore change the separator between calls,
  // but must keep passing the same position variable.
  return tokenAt(*this, position, TextOccurrences(separator, kExact), nullptr);
}
P<IString> CString::nextToken(StringPosition& position, const char* separator) const {
  return tokenAt(*this, position, TextOccurrences(separator, kExact), nullptr);
}
P<IString> CString::nextToken(StringPosition& position, const IString* separator) const {
  return tokenAt(*this, position, TextOccurrences(separator, kExact), nullptr);
}
// The matcher is a named local because the finder is built from it; it stays alive until tokenAt
// has returned. Null stands for matched, since one separator leaves nothing to tell apart.
P<IString> CString::nextToken(StringPosition& position, unsigned int separator) const {
  CodePointMatcher matcher(separator, kExact);
  return tokenAt(*this, position, CodePointOccurrences(matcher), nullptr);
}

// The fold affects how separators are recognised, not the token: the text returned is cut from
// this string with its case unchanged.
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, const wchar_t* separator) const {
  return tokenAt(*this, position, TextOccurrences(separator, CaseFold::ignoringCase()), nullptr);
}
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, const char* separator) const {
  return tokenAt(*this, position, TextOccurrences(separator, CaseFold::ignoringCase()), nullptr);
}
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, const IString* separator) const {
  return tokenAt(*this, position, TextOccurrences(separator, CaseFold::ignoringCase()), nullptr);
}
// Here the matcher holds the fold, so CodePointOccurrences needs no fold argument of its own,
// unlike TextOccurrences.
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, unsigned int separator) const {
  CodePointMatcher matcher(separator, CaseFold::ignoringCase());
  return tokenAt(*this, position, CodePointOccurrences(matcher), nullptr);
}

// With several possible separators the caller can learn through matched which one ended the token.
// The value belongs to the separator behind the returned token, not to the one before it.
P<IString> CString::nextTokenAnyOf(StringPosition& position, WList& separators,
                                   int* matched) const {
  // Kept as a local so that the list outlives the ListOccurrences built from it in the next
  // statement.
  ListArgument list(separators);
  return tokenAt(*this, position, ListOccurrences(*this, list, kExact), matched);
}
P<IString> CString::nextTokenAnyOf(StringPosition& position, CList& separators,
                                   int* matched) const {
  ListArgument list(separators);
  return tokenAt(*this, position, ListOccurrences(*this, list, kExact), matched);
}
P<IString> CString::nextTokenAnyOf(StringPosition& position, SList& separators,
                                   int* matched) const {
  ListArgument list(separators);
  return tokenAt(*this, position, ListOccurrences(*this, list, kExact), matched);
}
// One code point from the set ends a token, so a run of them yields a token between each
// neighbouring pair; tokenAt does not skip over runs.
P<IString> CString::nextTokenAnyOf(StringPosition& position, WSet& separators, int* matched) const {
  CodePointMatcher matcher(separators, kExact);
  return tokenAt(*this, position, CodePointOccurrences(matcher), matched);
}
P<IString> CString::nextTokenAnyOf(StringPosition& position, CSet& separators, int* matched) const {
  CodePointMatcher matcher(separators, kExact);
  return tokenAt(*this, position, CodePointOccurrences(matcher), matched);
}
P<IString> CString::nextTokenAnyOf(StringPosition& position, USet& separators, int* matched) const {
  CodePointMatcher matcher(separators, kExact);
  return tokenAt(*this, position, CodePointOccurrences(matcher), matched);
}

// Follows nextTokenAnyOf step by step with the other fold. The end of the walk is the same too:
// null and a matched of -1 once position is END.
P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition& position, WList& separators,
                                             int* matched) const {
  ListArgument list(separators);
  return tokenAt(*this, position, ListOccurrences(*this, list, CaseFold::ignoringCase()), matched);
}
P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition& position, CList& separators,
                                             int* matched) const {
  ListArgument list(separators);
  return tokenAt(*this, position, ListOccurrences(*this, list, CaseFold::ignoringCase()), matched);
}
P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition& position, SList& separators,
                                             int* matched) const {
  ListArgument list(separators);
  return tokenAt(*this, position, ListOccurrences(*this, list, CaseFold::ignoringCase()), matched);
}
// The fold goes into the matcher before the finder is made, so both sides of the test, the set and
// the text, are judged under one rule.
P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition& position, WSet& separators,
                                             int* matched) const {
  CodePointMatcher matcher(separators, CaseFold::ignoringCase());
  return tokenAt(*this, position, CodePointOccurrences(matcher), matched);
}
P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition& position, CSet& separators,
                                             int* matched) const {
  CodePointMatcher matcher(separators, CaseFold::ignoringCase());
  return tokenAt(*this, position, CodePointOccurrences(matcher), matched);
}
P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition& position, USet& separators,
                                             int* matched) const {
  CodePointMatcher matcher(separators, CaseFold::ignoringCase());
  return tokenAt(*this, position, CodePointOccurrences(matcher), matched);
}

// --- Counting --------------------------------------------------------------

int CString::count(const wchar_t* text) const {
  // Counting uses the same kind of finder as the tokens do, so what separates tokens for nextToken
  // is also what is counted here. The temporary finder lives for the whole loop in countOf.
  return countOf(*this, TextOccurrences(text, kExact));
}
int CString::count(const char* text) const { return countOf(*this, TextOccurrences(text, kExact)); }
int CString::count(const IString* text) const {
  return countOf(*this, TextOccurrences(text, kExact));
}
// Single code points skip countOf, since a match covers exactly one of them and cannot overlap the
// next. No finder or position has to be carried along at this level.
int CString::count(unsigned int codePoint) const {
  return internal::count(*this, CodePointMatcher(codePoint, kExact));
}

// Occurrences that differ only in case add to one total: "ab" in "abAB" is found at 0 and at 2 and
// gives 2.
int CString::countIgnoreCase(const wchar_t* text) const {
  return countOf(*this, TextOccurrences(text, CaseFold::ignoringCase()));
}
int CString::countIgnoreCase(const char* text) const {
  return countOf(*this, TextOccurrences(text, CaseFold::ignoringCase()));
}
int CString::countIgnoreCase(const IString* text) const {
  return countOf(*this, TextOccurrences(text, CaseFold::ignoringCase()));
}
int CString::countIgnoreCase(unsigned int codePoint) const {
  return internal::count(*this, CodePointMatcher(codePoint, CaseFold::ignoringCase()));
}

// Returns one total for the whole list, with no count for each entry. Occurrences of different
// entries do not overlap either, because countOf resumes behind whichever entry matched: with "ab"
// and "bc" in "abc", taking "ab" at 0 leaves only "c", so the result is 1.
int CString::countAnyOf(WList& texts) const {
  ListArgument list(texts);
  return countOf(*this, ListOccurrences(*this, list, kExact));
}
int CString::countAnyOf(CList& texts) const {
  ListArgument list(texts);
  return countOf(*this, ListOccurrences(*this, list, kExact));
}
int CString::countAnyOf(SList& texts) const {
  ListArgument list(texts);
  return countOf(*this, ListOccurrences(*this, list, kExact));
}
// Counts the code points of the text that match the set, not the members of the set that occur, so
// a repeated code point adds to the total each time.
int CString::countAnyOf(WSet& set) const {
  return internal::count(*this, CodePointMatcher(set, kExact));
}
int CString::countAnyOf(CSet& set) const {
  return internal::count(*this, CodePointMatcher(set, kExact));
}
int CString::countAnyOf(USet& set) const {
  return internal::count(*this, CodePointMatcher(set, kExact));
}

// The list is a local for the same reason as in the token functions: the finder built from it is
// used throughout the loop in countOf.
int CString::countAnyOfIgnoreCase(WList& texts) const {
  ListArgument list(texts);
  return countOf(*this, ListOccurrences(*this, list, CaseFold::ignoringCase()));
}
int CString::countAnyOfIgnoreCase(CList& texts) const {
  ListArgument list(texts);
  return countOf(*this, ListOccurrences(*this, list, CaseFold::ignoringCase()));
}
int CString::countAnyOfIgnoreCase(SList& texts) const {
  ListArgument list(texts);
  return countOf(*this, ListOccurrences(*this, list, CaseFold::ignoringCase()));
}
// The set forms leave both the loop and the total to internal::count; this level only chooses the
// fold that the matcher applies.
int CString::countAnyOfIgnoreCase(WSet& set) const {
  return internal::count(*this, CodePointMatcher(set, CaseFold::ignoringCase()));
}
int CString::countAnyOfIgnoreCase(CSet& set) const {
  return internal::count(*this, CodePointMatcher(set, CaseFold::ignoringCase()));
}
int CString::countAnyOfIgnoreCase(USet& set) const {
  return internal::count(*this, CodePointMatcher(set, CaseFold::ignoringCase()));
}

}  // namespace quon
