#ifndef QUON_TEXT_ISTRING_H
#define QUON_TEXT_ISTRING_H

#include <cstdint>

#include "quon/core/IComparable.h"
#include "quon/core/P.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/StringPosition.h"
#include "quon/text/TCharSet.h"
#include "quon/text/TStringList.h"

namespace quon {

// The library's immutable string: a sequence of Unicode code points stored
// as code units of one encoding. Every operation counts in code points, and
// none changes the string: operations that modify return a new string, or
// this one when there is nothing to change.
//
// Argument conventions of every family below:
// - A const wchar_t* text is zero-terminated UTF-16, a const char* text
//   zero-terminated Latin-1 (each byte is the code point of its value), a
//   const IString* another string in any encoding. None may be null.
// - A StringPosition must be one of this string; StringPosition::END means
//   the end. An int start or index lies in 0..length, or is -1 for the end;
//   the index form of a family turns it into a position with getPosition and
//   then does what the position form does.
// - An int count of code points is -1 for "all that follow".
// - An int* matched (may be null) receives the number of the list entry or
//   set member that matched, -1 for none.
// - Ignore-case forms compare code points after the simple lower-case
//   mapping of both sides.
// Searches answer StringPosition::END when nothing is found.
//
// An empty text matches at its start position in find, findLast and the
// list searches. Where matches are taken one after the other (count,
// nextToken, replace and their AnyOf and IgnoreCase forms) an empty text or
// list entry never matches, since it would match everywhere without
// advancing: its count is 0, replacing it returns this string, and as the
// only separator it leaves the rest of the string as one token.
//
// A building operation makes its result in this string's encoding; when an
// inserted code point has no form there, the result is built in UTF-8
// instead. Inserted code points above 0x10FFFF that the encoding cannot
// hold are dropped.
class IString : public virtual IComparable, public virtual IBase {
 public:
  using WList = TStringList<const wchar_t*>;
  using CList = TStringList<const char*>;
  using SList = TStringList<const IString*>;
  using WSet = TCharSet<wchar_t>;
  using CSet = TCharSet<char>;
  using USet = TCharSet<unsigned int>;

  // --- Positions and code points -------------------------------------------

  // The position of code point |index|; -1 gives END, the length gives
  // {length, byteSize}, and an index beyond the length END as well, so that
  // no offset outside the string is ever handed on.
  virtual StringPosition getPosition(int index) const = 0;
  // |position| moved by |count| code points (backward when negative).
  virtual StringPosition movePosition(StringPosition position, int count) const = 0;
  // Whether prevChar works (false for the code-page encoding).
  virtual bool canStepBack() const = 0;
  // The code point at |position|, which then moves past it; 0 at the end,
  // leaving |position| as it was.
  virtual unsigned int nextChar(StringPosition& position) const = 0;
  // The code point before |position|, which then moves onto it; 0 at the
  // start. Throws CMethodNotImplementedError when !canStepBack().
  virtual unsigned int prevChar(StringPosition& position) const = 0;
  // The code point at the place, not range-checked; 0 when none is there
  // (an index beyond the end reads nothing).
  virtual unsigned int getChar(int index) const = 0;
  virtual unsigned int getChar(StringPosition position) const = 0;
  // As getChar, but 0 for any index outside 0..length-1.
  virtual unsigned int charAt(int index) const = 0;
  virtual unsigned int charAt(StringPosition position) const = 0;
  // A non-negative hash of the code points, the same in every encoding.
  virtual int hashCode() const = 0;

  // --- Comparison ----------------------------------------------------------

  // Compares at most |count| code points of this string from |start| with
  // the text: -1, 0 or 1.
  virtual int compare(const wchar_t* text, StringPosition start, int count) const = 0;
  virtual int compare(const wchar_t* text, int start, int count) const = 0;
  virtual int compare(const char* text, StringPosition start, int count) const = 0;
  virtual int compare(const char* text, int start, int count) const = 0;
  virtual int compare(const IString* text, StringPosition start, int count) const = 0;
  virtual int compare(const IString* text, int start, int count) const = 0;
  virtual int compareIgnoreCase(const wchar_t* text, StringPosition start, int count) const = 0;
  virtual int compareIgnoreCase(const wchar_t* text, int start, int count) const = 0;
  virtual int compareIgnoreCase(const char* text, StringPosition start, int count) const = 0;
  virtual int compareIgnoreCase(const char* text, int start, int count) const = 0;
  virtual int compareIgnoreCase(const IString* text, StringPosition start, int count) const = 0;
  virtual int compareIgnoreCase(const IString* text, int start, int count) const = 0;
  // The run time's collation of the UTF-16 forms: its sign orders the texts.
  virtual int collate(const wchar_t* text) const = 0;
  virtual int collate(const char* text) const = 0;
  virtual int collate(const IString* text) const = 0;
  virtual int collateIgnoreCase(const wchar_t* text) const = 0;
  virtual int collateIgnoreCase(const char* text) const = 0;
  virtual int collateIgnoreCase(const IString* text) const = 0;
  // compare(...) == 0.
  virtual bool equals(const wchar_t* text, StringPosition start, int count) const = 0;
  virtual bool equals(const wchar_t* text, int start, int count) const = 0;
  virtual bool equals(const char* text, StringPosition start, int count) const = 0;
  virtual bool equals(const char* text, int start, int count) const = 0;
  virtual bool equals(const IString* text, StringPosition start, int count) const = 0;
  virtual bool equals(const IString* text, int start, int count) const = 0;
  virtual bool equalsIgnoreCase(const wchar_t* text, StringPosition start, int count) const = 0;
  virtual bool equalsIgnoreCase(const wchar_t* text, int start, int count) const = 0;
  virtual bool equalsIgnoreCase(const char* text, StringPosition start, int count) const = 0;
  virtual bool equalsIgnoreCase(const char* text, int start, int count) const = 0;
  virtual bool equalsIgnoreCase(const IString* text, StringPosition start, int count) const = 0;
  virtual bool equalsIgnoreCase(const IString* text, int start, int count) const = 0;
  // Whether the text is a prefix of this string from |start|.
  virtual bool startsWith(const wchar_t* text, StringPosition start) const = 0;
  virtual bool startsWith(const wchar_t* text, int start) const = 0;
  virtual bool startsWith(const char* text, StringPosition start) const = 0;
  virtual bool startsWith(const char* text, int start) const = 0;
  virtual bool startsWith(const IString* text, StringPosition start) const = 0;
  virtual bool startsWith(const IString* text, int start) const = 0;
  virtual bool startsWithIgnoreCase(const wchar_t* text, StringPosition start) const = 0;
  virtual bool startsWithIgnoreCase(const wchar_t* text, int start) const = 0;
  virtual bool startsWithIgnoreCase(const char* text, StringPosition start) const = 0;
  virtual bool startsWithIgnoreCase(const char* text, int start) const = 0;
  virtual bool startsWithIgnoreCase(const IString* text, StringPosition start) const = 0;
  virtual bool startsWithIgnoreCase(const IString* text, int start) const = 0;
  // Whether this string ends with the text.
  virtual bool endsWith(const wchar_t* text) const = 0;
  virtual bool endsWith(const char* text) const = 0;
  virtual bool endsWith(const IString* text) const = 0;
  virtual bool endsWithIgnoreCase(const wchar_t* text) const = 0;
  virtual bool endsWithIgnoreCase(const char* text) const = 0;
  virtual bool endsWithIgnoreCase(const IString* text) const = 0;

  // --- Search --------------------------------------------------------------

  // The first occurrence at or after |start|.
  virtual StringPosition find(unsigned int codePoint, StringPosition start) const = 0;
  virtual StringPosition find(unsigned int codePoint, int start) const = 0;
  virtual StringPosition find(const wchar_t* text, StringPosition start) const = 0;
  virtual StringPosition find(const wchar_t* text, int start) const = 0;
  virtual StringPosition find(const char* text, StringPosition start) const = 0;
  virtual StringPosition find(const char* text, int start) const = 0;
  virtual StringPosition find(const IString* text, StringPosition start) const = 0;
  virtual StringPosition find(const IString* text, int start) const = 0;
  virtual StringPosition findIgnoreCase(unsigned int codePoint, StringPosition start) const = 0;
  virtual StringPosition findIgnoreCase(unsigned int codePoint, int start) const = 0;
  virtual StringPosition findIgnoreCase(const wchar_t* text, StringPosition start) const = 0;
  virtual StringPosition findIgnoreCase(const wchar_t* text, int start) const = 0;
  virtual StringPosition findIgnoreCase(const char* text, StringPosition start) const = 0;
  virtual StringPosition findIgnoreCase(const char* text, int start) const = 0;
  virtual StringPosition findIgnoreCase(const IString* text, StringPosition start) const = 0;
  virtual StringPosition findIgnoreCase(const IString* text, int start) const = 0;
  // The earliest occurrence of any list entry (first entry on ties) or set
  // member at or after |start|.
  virtual StringPosition findAnyOf(WList& texts, StringPosition start, int* matched) const = 0;
  virtual StringPosition findAnyOf(WList& texts, int start, int* matched) const = 0;
  virtual StringPosition findAnyOf(CList& texts, StringPosition start, int* matched) const = 0;
  virtual StringPosition findAnyOf(CList& texts, int start, int* matched) const = 0;
  virtual StringPosition findAnyOf(SList& texts, StringPosition start, int* matched) const = 0;
  virtual StringPosition findAnyOf(SList& texts, int start, int* matched) const = 0;
  virtual StringPosition findAnyOf(WSet& set, StringPosition start, int* matched) const = 0;
  virtual StringPosition findAnyOf(WSet& set, int start, int* matched) const = 0;
  virtual StringPosition findAnyOf(CSet& set, StringPosition start, int* matched) const = 0;
  virtual StringPosition findAnyOf(CSet& set, int start, int* matched) const = 0;
  virtual StringPosition findAnyOf(USet& set, StringPosition start, int* matched) const = 0;
  virtual StringPosition findAnyOf(USet& set, int start, int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(WList& texts, StringPosition start,
                                             int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(WList& texts, int start, int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(CList& texts, StringPosition start,
                                             int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(CList& texts, int start, int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(SList& texts, StringPosition start,
                                             int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(SList& texts, int start, int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(WSet& set, StringPosition start,
                                             int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(WSet& set, int start, int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(CSet& set, StringPosition start,
                                             int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(CSet& set, int start, int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(USet& set, StringPosition start,
                                             int* matched) const = 0;
  virtual StringPosition findAnyOfIgnoreCase(USet& set, int start, int* matched) const = 0;
  // The last occurrence that begins at or before |start| (-1: anywhere).
  virtual StringPosition findLast(const wchar_t* text, StringPosition start) const = 0;
  virtual StringPosition findLast(const wchar_t* text, int start) const = 0;
  virtual StringPosition findLast(const char* text, StringPosition start) const = 0;
  virtual StringPosition findLast(const char* text, int start) const = 0;
  virtual StringPosition findLast(const IString* text, StringPosition start) const = 0;
  virtual StringPosition findLast(const IString* text, int start) const = 0;
  virtual StringPosition findLast(unsigned int codePoint, StringPosition start) const = 0;
  virtual StringPosition findLast(unsigned int codePoint, int start) const = 0;
  virtual StringPosition findLastIgnoreCase(const wchar_t* text, StringPosition start) const = 0;
  virtual StringPosition findLastIgnoreCase(const wchar_t* text, int start) const = 0;
  virtual StringPosition findLastIgnoreCase(const char* text, StringPosition start) const = 0;
  virtual StringPosition findLastIgnoreCase(const char* text, int start) const = 0;
  virtual StringPosition findLastIgnoreCase(const IString* text, StringPosition start) const = 0;
  virtual StringPosition findLastIgnoreCase(const IString* text, int start) const = 0;
  virtual StringPosition findLastIgnoreCase(unsigned int codePoint, StringPosition start) const = 0;
  virtual StringPosition findLastIgnoreCase(unsigned int codePoint, int start) const = 0;
  // The latest occurrence of any list entry (first entry on ties) or set
  // member at or before |start|.
  virtual StringPosition findLastAnyOf(WList& texts, StringPosition start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(WList& texts, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(CList& texts, StringPosition start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(CList& texts, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(SList& texts, StringPosition start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(SList& texts, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(WSet& set, StringPosition start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(WSet& set, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(CSet& set, StringPosition start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(CSet& set, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(USet& set, StringPosition start, int* matched) const = 0;
  virtual StringPosition findLastAnyOf(USet& set, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(WList& texts, StringPosition start,
                                                 int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(WList& texts, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(CList& texts, StringPosition start,
                                                 int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(CList& texts, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(SList& texts, StringPosition start,
                                                 int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(SList& texts, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(WSet& set, StringPosition start,
                                                 int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(WSet& set, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(CSet& set, StringPosition start,
                                                 int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(CSet& set, int start, int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(USet& set, StringPosition start,
                                                 int* matched) const = 0;
  virtual StringPosition findLastAnyOfIgnoreCase(USet& set, int start, int* matched) const = 0;

  // --- Substring -----------------------------------------------------------

  // The code points [from, to) as a new string that shares this string's
  // buffer; END (or -1) stands for the end. Never this string itself.
  virtual P<IString> substring(StringPosition from, StringPosition to) const = 0;
  virtual P<IString> substring(int from, int to) const = 0;

  // --- Building ------------------------------------------------------------

  // A new string with the text after (append) or before (prepend) this one.
  virtual P<IString> append(const wchar_t* text) const = 0;
  virtual P<IString> append(const char* text) const = 0;
  virtual P<IString> append(const IString* text) const = 0;
  virtual P<IString> prepend(const wchar_t* text) const = 0;
  virtual P<IString> prepend(const char* text) const = 0;
  virtual P<IString> prepend(const IString* text) const = 0;
  // A new string with |count| code points from |start| replaced by the text.
  // END (or -1) as |start| is the end; a range past the end stops there.
  virtual P<IString> replaceRange(StringPosition start, int count, const wchar_t* text) const = 0;
  virtual P<IString> replaceRange(int start, int count, const wchar_t* text) const = 0;
  virtual P<IString> replaceRange(StringPosition start, int count, const char* text) const = 0;
  virtual P<IString> replaceRange(int start, int count, const char* text) const = 0;
  virtual P<IString> replaceRange(StringPosition start, int count, const IString* text) const = 0;
  virtual P<IString> replaceRange(int start, int count, const IString* text) const = 0;

  // --- Tokens --------------------------------------------------------------

  // The text from |position| up to the next separator (a slice of this
  // string), after which |position| moves past the separator (to END after
  // the last token); null once |position| is END. Adjacent separators give
  // an empty token, as does a separator at the end and the empty string.
  virtual P<IString> nextToken(StringPosition& position, const wchar_t* separator) const = 0;
  virtual P<IString> nextToken(StringPosition& position, const char* separator) const = 0;
  virtual P<IString> nextToken(StringPosition& position, const IString* separator) const = 0;
  virtual P<IString> nextToken(StringPosition& position, unsigned int separator) const = 0;
  virtual P<IString> nextTokenIgnoreCase(StringPosition& position,
                                         const wchar_t* separator) const = 0;
  virtual P<IString> nextTokenIgnoreCase(StringPosition& position, const char* separator) const = 0;
  virtual P<IString> nextTokenIgnoreCase(StringPosition& position,
                                         const IString* separator) const = 0;
  virtual P<IString> nextTokenIgnoreCase(StringPosition& position,
                                         unsigned int separator) const = 0;
  virtual P<IString> nextTokenAnyOf(StringPosition& position, WList& separators,
                                    int* matched) const = 0;
  virtual P<IString> nextTokenAnyOf(StringPosition& position, CList& separators,
                                    int* matched) const = 0;
  virtual P<IString> nextTokenAnyOf(StringPosition& position, SList& separators,
                                    int* matched) const = 0;
  virtual P<IString> nextTokenAnyOf(StringPosition& position, WSet& separators,
                                    int* matched) const = 0;
  virtual P<IString> nextTokenAnyOf(StringPosition& position, CSet& separators,
                                    int* matched) const = 0;
  virtual P<IString> nextTokenAnyOf(StringPosition& position, USet& separators,
                                    int* matched) const = 0;
  virtual P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, WList& separators,
                                              int* matched) const = 0;
  virtual P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, CList& separators,
                                              int* matched) const = 0;
  virtual P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, SList& separators,
                                              int* matched) const = 0;
  virtual P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, WSet& separators,
                                              int* matched) const = 0;
  virtual P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, CSet& separators,
                                              int* matched) const = 0;
  virtual P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, USet& separators,
                                              int* matched) const = 0;

  // --- Counting ------------------------------------------------------------

  // Non-overlapping occurrences of the text (0 for an empty one), or code points
  // equal to |codePoint|.
  virtual int count(const wchar_t* text) const = 0;
  virtual int count(const char* text) const = 0;
  virtual int count(const IString* text) const = 0;
  virtual int count(unsigned int codePoint) const = 0;
  virtual int countIgnoreCase(const wchar_t* text) const = 0;
  virtual int countIgnoreCase(const char* text) const = 0;
  virtual int countIgnoreCase(const IString* text) const = 0;
  virtual int countIgnoreCase(unsigned int codePoint) const = 0;
  // Occurrences of any list entry (none empty) or code points in the set.
  virtual int countAnyOf(WList& texts) const = 0;
  virtual int countAnyOf(CList& texts) const = 0;
  virtual int countAnyOf(SList& texts) const = 0;
  virtual int countAnyOf(WSet& set) const = 0;
  virtual int countAnyOf(CSet& set) const = 0;
  virtual int countAnyOf(USet& set) const = 0;
  virtual int countAnyOfIgnoreCase(WList& texts) const = 0;
  virtual int countAnyOfIgnoreCase(CList& texts) const = 0;
  virtual int countAnyOfIgnoreCase(SList& texts) const = 0;
  virtual int countAnyOfIgnoreCase(WSet& set) const = 0;
  virtual int countAnyOfIgnoreCase(CSet& set) const = 0;
  virtual int countAnyOfIgnoreCase(USet& set) const = 0;

  // --- Trimming: a slice without the code points at the start and/or end
  // that equal |codePoint| or a set member; an empty Latin-1 string when
  // nothing is left. ----------------------------------------------------------

  virtual P<IString> trim(unsigned int codePoint) const = 0;
  virtual P<IString> trimIgnoreCase(unsigned int codePoint) const = 0;
  virtual P<IString> trimStart(unsigned int codePoint) const = 0;
  virtual P<IString> trimStartIgnoreCase(unsigned int codePoint) const = 0;
  virtual P<IString> trimEnd(unsigned int codePoint) const = 0;
  virtual P<IString> trimEndIgnoreCase(unsigned int codePoint) const = 0;
  virtual P<IString> trimAnyOf(WSet& set) const = 0;
  virtual P<IString> trimAnyOf(CSet& set) const = 0;
  virtual P<IString> trimAnyOf(USet& set) const = 0;
  virtual P<IString> trimAnyOfIgnoreCase(WSet& set) const = 0;
  virtual P<IString> trimAnyOfIgnoreCase(CSet& set) const = 0;
  virtual P<IString> trimAnyOfIgnoreCase(USet& set) const = 0;
  virtual P<IString> trimStartAnyOf(WSet& set) const = 0;
  virtual P<IString> trimStartAnyOf(CSet& set) const = 0;
  virtual P<IString> trimStartAnyOf(USet& set) const = 0;
  virtual P<IString> trimStartAnyOfIgnoreCase(WSet& set) const = 0;
  virtual P<IString> trimStartAnyOfIgnoreCase(CSet& set) const = 0;
  virtual P<IString> trimStartAnyOfIgnoreCase(USet& set) const = 0;
  virtual P<IString> trimEndAnyOf(WSet& set) const = 0;
  virtual P<IString> trimEndAnyOf(CSet& set) const = 0;
  virtual P<IString> trimEndAnyOf(USet& set) const = 0;
  virtual P<IString> trimEndAnyOfIgnoreCase(WSet& set) const = 0;
  virtual P<IString> trimEndAnyOfIgnoreCase(CSet& set) const = 0;
  virtual P<IString> trimEndAnyOfIgnoreCase(USet& set) const = 0;

  // --- Replacing every occurrence: this string itself when there is none.

  virtual P<IString> replace(const wchar_t* find, const wchar_t* replacement) const = 0;
  virtual P<IString> replace(const char* find, const char* replacement) const = 0;
  virtual P<IString> replace(const IString* find, const IString* replacement) const = 0;
  virtual P<IString> replace(unsigned int find, unsigned int replacement) const = 0;
  virtual P<IString> replaceIgnoreCase(const wchar_t* find, const wchar_t* replacement) const = 0;
  virtual P<IString> replaceIgnoreCase(const char* find, const char* replacement) const = 0;
  virtual P<IString> replaceIgnoreCase(const IString* find, const IString* replacement) const = 0;
  virtual P<IString> replaceIgnoreCase(unsigned int find, unsigned int replacement) const = 0;
  virtual P<IString> replaceAnyOf(WList& texts, const wchar_t* replacement) const = 0;
  virtual P<IString> replaceAnyOf(CList& texts, const char* replacement) const = 0;
  virtual P<IString> replaceAnyOf(SList& texts, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOf(WSet& set, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOf(CSet& set, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOf(USet& set, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOf(WSet& set, unsigned int replacement) const = 0;
  virtual P<IString> replaceAnyOf(CSet& set, unsigned int replacement) const = 0;
  virtual P<IString> replaceAnyOf(USet& set, unsigned int replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(WList& texts, const wchar_t* replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(CList& texts, const char* replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(SList& texts, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(WSet& set, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(CSet& set, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(USet& set, const IString* replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(WSet& set, unsigned int replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(CSet& set, unsigned int replacement) const = 0;
  virtual P<IString> replaceAnyOfIgnoreCase(USet& set, unsigned int replacement) const = 0;

  // --- Case: simple one-to-one mappings; this string when nothing changes.

  virtual P<IString> toLowerCase() const = 0;
  virtual P<IString> toUpperCase() const = 0;

  // --- Properties ----------------------------------------------------------

  // True only for the shared null strings, which stand for "no text".
  virtual bool isNull() const = 0;
  virtual std::uint32_t getEncodingId() const = 0;
  virtual bool hasEncodingId(std::uint32_t id) const = 0;
  virtual P<ICharEncoding> getEncoding() const = 0;
  // Number of (well-formed) code points.
  virtual int getLength() const = 0;
  virtual bool isEmpty() const = 0;
  // Whether an encoded 0 follows the getByteSize() bytes of getData().
  virtual bool isZeroTerminated() const = 0;
  // This string when it is zero-terminated, else a zero-terminated copy.
  virtual P<IString> toZeroTerminated() const = 0;
  // The code units, in the string's encoding.
  virtual const void* getData() const = 0;
  virtual int getByteSize() const = 0;
};

// {length, byteSize}: the end position of |text| itself.
inline StringPosition endOf(const IString& text) { return {text.getLength(), text.getByteSize()}; }

// |position|, with END taken as the end of |text|.
inline StringPosition resolveEnd(const IString& text, StringPosition position) {
  return position.isEnd() ? endOf(text) : position;
}

}  // namespace quon

#endif  // QUON_TEXT_ISTRING_H
