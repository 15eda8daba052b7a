/*
 * Declares the string object that the text operations read and return: a run of encoded bytes with
 * its byte size, its length in code points and its encoding. A buffer comes in through a
 * constructor or a make function, which settles who frees it; from then on the operations are
 * const, and those that build text return a P<IString> instead of touching the receiver. Storage
 * is measured in bytes, while lengths, indices and counts are in code points, and a StringPosition
 * carries both. Text placed by StringBlock shares one memory block with its object, hence the
 * class's own operator new and delete.
 */
#ifndef QUON_TEXT_CSTRING_H
#define QUON_TEXT_CSTRING_H

#include <cstddef>
#include <utility>

#include "quon/core/CObject.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"

namespace quon {
namespace internal {
// A friend declaration with a qualified name needs the class declared before it, so this line must
// stay ahead of BlockText. The name alone is enough, since this header uses no member of
// StringBlock.
class StringBlock;
}  // namespace internal

// The one implementation of IString: code units of one encoding in a
// buffer that the string owns (copied or adopted) or borrows. Every string
// class of the library derives from it and only picks the encoding and the
// storage. Strings never change after construction; readers need no lock.
class CString : public CObject, public virtual IString {
 public:
  // Storage modes of the constructors.
  // A new buffer of the bytes followed by an encoded 0; owned.
  static constexpr int kCopy = 0;
  // The caller's buffer, from ::operator new; the string frees it with
  // ::operator delete.
  static constexpr int kAdopt = 1;
  // The caller's buffer, which must outlive the string.
  static constexpr int kBorrow = 2;

  // |byteSize| -1 measures up to the encoded 0; |length| -1 counts the code
  // points. |zeroTerminated| says whether an encoded 0 follows the bytes
  // (kAdopt, kBorrow); a copy always is.
  CString(const void* data, int byteSize, int length, bool zeroTerminated, ICharEncoding* encoding,
          int mode);
  // A Latin-1 text of |length| bytes; -1 measures up to the zero byte and
  // marks the string zero-terminated.
  CString(const char* text, int length, int mode);
  // The code points of |source| in |encoding|, owned and zero-terminated;
  // code points that |encoding| cannot hold are dropped.
  CString(const IString& source, ICharEncoding* encoding);
  // An owned, zero-terminated copy (a new object: count 1).
  CString(const CString& other);
  // Assignment would have to give up the old buffer while slices may still read it, and would
  // change a string that readers use without a lock. To get another text, point a P<IString> at
  // another string.
  CString& operator=(const CString&) = delete;
  // Overrides a virtual base destructor, so a delete through a base pointer destroys the whole
  // object. An adopted buffer ends in ::operator delete, which is why it must not come from new[]
  // or malloc.
  ~CString() override;

  // The text of a string that StringBlock makes (which alone makes one):
  // zero-terminated, behind the string's object in the same block.
  class BlockText {
   private:
    // The constructor and the fields are private, so these two friends are the only code that can
    // fill a BlockText or read one. A public constructor would let a caller pass text from other
    // memory, against the rule that the text goes with the object.
    friend class CString;
    friend class internal::StringBlock;
    // Stores the three values as given: the text is not copied and a size of -1 is not measured
    // here, so the real byte count and code point count must be known by now.
    BlockText(const unsigned char* data, int byteSize, int length)
        : data_(data), byteSize_(byteSize), length_(length) {}

    // Points behind the string's object inside the same block. It must not be freed by itself,
    // because ::operator delete takes only the address of the block's start.
    const unsigned char* data_;
    // In bytes, while length_ is in code points: a surrogate pair in UTF-16 adds 4 here and 1
    // there.
    int byteSize_;
    int length_;
  };
  // A string over |text| in |encoding|; the text goes with the object.
  CString(const BlockText& text, ICharEncoding* encoding);
  // A string's object has a block of its own or, made by StringBlock, one
  // with its text behind it: deleting it frees the whole block, whatever the
  // object's size.
  static void* operator new(std::size_t size);
  // Because the destructor is virtual, a delete through any base pointer picks this function and
  // passes the address of the complete object. That address is also the start of the block, since
  // the text lies behind the object, so one call releases both. Placing anything before the object
  // would break this.
  static void operator delete(void* block) noexcept;

  // Makers of the operations that return strings; a copy (kCopy) is one
  // block with its object. A kAdopt buffer is freed when making the string
  // object fails.
  static P<IString> make(const void* data, int byteSize, int length, bool zeroTerminated,
                         ICharEncoding* encoding, int mode);
  // |source| transcoded to UTF-8, which holds every code point up to
  // 0x10FFFF (surrogates included).
  static P<IString> toUTF8(const IString& source);
  // An owned, zero-terminated copy.
  P<IString> copy() const;
  // An empty Latin-1 string over a constant text.
  static P<IString> makeEmptyLatin1();
  // A new S(args...) that adopts |buffer| (from ::operator new); when making
  // the object fails, the buffer is freed before the error goes on, so that
  // an adopted buffer never leaks.
  template <class S, class... Args>
  static P<IString> makeAdopting(void* buffer, Args&&... args) {
    // Declared outside the try block so that it is still in scope for the return. It is never read
    // unset, because the handler leaves by rethrowing.
    S* string;
    try {
      // The constructor sees only |args|; |buffer| is not added to them. The caller therefore
      // names the buffer twice, once for the clean-up here and once among the arguments of S.
      string = new S(std::forward<Args>(args)...);
    } catch (...) {
      // When a constructor throws, C++ releases the object's own memory but knows nothing of the
      // buffer. This relies on a failing constructor of S leaving the buffer alone: if it freed
      // the buffer as well, it would be freed twice.
      freeAdopted(buffer);
      // A bare throw passes on the same exception object with its dynamic type, so the caller sees
      // the original error.
      throw;
    }
    // A new object starts at count 1, and that one reference goes over to the returned P.
    return P<IString>::adopt(string);
  }

  // IComparable: compare(other, 0, -1) when |other| is a string, else the
  // run time's order of the two dynamic types.
  int compareTo(IBase* other) const override;

  // IString: positions and code points, hash (CString.cpp).
  StringPosition getPosition(int index) const override;
  // |count| is in code points, so where code points differ in width the byte offset has to be
  // found from the text. replaceRange() uses this to find the end of its range, and trimming to
  // step past the last code point it keeps.
  StringPosition movePosition(StringPosition position, int count) const override;
  // Trimming at the end asks this first. When true, it reads backwards from END and stops at the
  // first code point to keep; when false, it has to read forward over the rest of the string.
  bool canStepBack() const override;
  // |position| refers to the caller's own variable, because the string has no cursor field. Two
  // readers of one string each keep a position and do not disturb each other.
  unsigned int nextChar(StringPosition& position) const override;
  unsigned int prevChar(StringPosition& position) const override;
  unsigned int getChar(int index) const override;
  unsigned int getChar(StringPosition position) const override;
  unsigned int charAt(int index) const override;
  unsigned int charAt(StringPosition position) const override;
  int hashCode() const override;

  // Comparison (CStringCompare.cpp).
  int compare(const wchar_t* text, StringPosition start, int count) const override;
  // An int start is an index in code points, while a StringPosition holds the byte offset beside
  // the index. Declaring a name here hides the interface's other overloads of that name from calls
  // through CString, so an overload added to IString has to be declared here as well.
  int compare(const wchar_t* text, int start, int count) const override;
  int compare(const char* text, StringPosition start, int count) const override;
  int compare(const char* text, int start, int count) const override;
  int compare(const IString* text, StringPosition start, int count) const override;
  int compare(const IString* text, int start, int count) const override;
  int compareIgnoreCase(const wchar_t* text, StringPosition start, int count) const override;
  int compareIgnoreCase(const wchar_t* text, int start, int count) const override;
  int compareIgnoreCase(const char* text, StringPosition start, int count) const override;
  int compareIgnoreCase(const char* text, int start, int count) const override;
  int compareIgnoreCase(const IString* text, StringPosition start, int count) const override;
  int compareIgnoreCase(const IString* text, int start, int count) const override;
  // Collation takes no start and no count; to order a part of a string, take its substring()
  // first.
  int collate(const wchar_t* text) const override;
  int collate(const char* text) const override;
  int collate(const IString* text) const override;
  int collateIgnoreCase(const wchar_t* text) const override;
  int collateIgnoreCase(const char* text) const override;
  int collateIgnoreCase(const IString* text) const override;
  bool equals(const wchar_t* text, StringPosition start, int count) const override;
  bool equals(const wchar_t* text, int start, int count) const override;
  bool equals(const char* text, StringPosition start, int count) const override;
  bool equals(const char* text, int start, int count) const override;
  bool equals(const IString* text, StringPosition start, int count) const override;
  bool equals(const IString* text, int start, int count) const override;
  bool equalsIgnoreCase(const wchar_t* text, StringPosition start, int count) const override;
  bool equalsIgnoreCase(const wchar_t* text, int start, int count) const override;
  bool equalsIgnoreCase(const char* text, StringPosition start, int count) const override;
  bool equalsIgnoreCase(const char* text, int start, int count) const override;
  bool equalsIgnoreCase(const IString* text, StringPosition start, int count) const override;
  bool equalsIgnoreCase(const IString* text, int start, int count) const override;
  bool startsWith(const wchar_t* text, StringPosition start) const override;
  // There is a start but no count, unlike in equals(): the length of a prefix is that of |text|
  // itself.
  bool startsWith(const wchar_t* text, int start) const override;
  bool startsWith(const char* text, StringPosition start) const override;
  bool startsWith(const char* text, int start) const override;
  bool startsWith(const IString* text, StringPosition start) const override;
  bool startsWith(const IString* text, int start) const override;
  bool startsWithIgnoreCase(const wchar_t* text, StringPosition start) const override;
  bool startsWithIgnoreCase(const wchar_t* text, int start) const override;
  bool startsWithIgnoreCase(const char* text, StringPosition start) const override;
  bool startsWithIgnoreCase(const char* text, int start) const override;
  bool startsWithIgnoreCase(const IString* text, StringPosition start) const override;
  bool startsWithIgnoreCase(const IString* text, int start) const override;
  bool endsWith(const wchar_t* text) const override;
  bool endsWith(const char* text) const override;
  bool endsWith(const IString* text) const override;
  bool endsWithIgnoreCase(const wchar_t* text) const override;
  bool endsWithIgnoreCase(const char* text) const override;
  bool endsWithIgnoreCase(const IString* text) const override;

  // Search (CStringSearch.cpp).
  StringPosition find(unsigned int codePoint, StringPosition start) const override;
  // A literal 0 as the first argument converts equally well to the code point and to each of the
  // three pointer types, so such a call is ambiguous. Write 0u to look for the code point 0, which
  // matches this form exactly.
  StringPosition find(unsigned int codePoint, int start) const override;
  StringPosition find(const wchar_t* text, StringPosition start) const override;
  StringPosition find(const wchar_t* text, int start) const override;
  StringPosition find(const char* text, StringPosition start) const override;
  StringPosition find(const char* text, int start) const override;
  StringPosition find(const IString* text, StringPosition start) const override;
  StringPosition find(const IString* text, int start) const override;
  StringPosition findIgnoreCase(unsigned int codePoint, StringPosition start) const override;
  StringPosition findIgnoreCase(unsigned int codePoint, int start) const override;
  StringPosition findIgnoreCase(const wchar_t* text, StringPosition start) const override;
  StringPosition findIgnoreCase(const wchar_t* text, int start) const override;
  StringPosition findIgnoreCase(const char* text, StringPosition start) const override;
  StringPosition findIgnoreCase(const char* text, int start) const override;
  StringPosition findIgnoreCase(const IString* text, StringPosition start) const override;
  StringPosition findIgnoreCase(const IString* text, int start) const override;
  // A position alone does not tell which of several texts was met, so |matched| is a separate
  // output for that.
  StringPosition findAnyOf(WList& texts, StringPosition start, int* matched) const override;
  StringPosition findAnyOf(WList& texts, int start, int* matched) const override;
  StringPosition findAnyOf(CList& texts, StringPosition start, int* matched) const override;
  StringPosition findAnyOf(CList& texts, int start, int* matched) const override;
  StringPosition findAnyOf(SList& texts, StringPosition start, int* matched) const override;
  StringPosition findAnyOf(SList& texts, int start, int* matched) const override;
  // A set stands for single code points and a list for whole texts. The replacing operations show
  // the split: they turn a set into a CodePointMatcher and a list into a ListArgument, so a
  // sequence of several code points belongs in a list.
  StringPosition findAnyOf(WSet& set, StringPosition start, int* matched) const override;
  StringPosition findAnyOf(WSet& set, int start, int* matched) const override;
  StringPosition findAnyOf(CSet& set, StringPosition start, int* matched) const override;
  StringPosition findAnyOf(CSet& set, int start, int* matched) const override;
  StringPosition findAnyOf(USet& set, StringPosition start, int* matched) const override;
  StringPosition findAnyOf(USet& set, int start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(WList& texts, StringPosition start,
                                     int* matched) const override;
  StringPosition findAnyOfIgnoreCase(WList& texts, int start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(CList& texts, StringPosition start,
                                     int* matched) const override;
  StringPosition findAnyOfIgnoreCase(CList& texts, int start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(SList& texts, StringPosition start,
                                     int* matched) const override;
  StringPosition findAnyOfIgnoreCase(SList& texts, int start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(WSet& set, StringPosition start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(WSet& set, int start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(CSet& set, StringPosition start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(CSet& set, int start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(USet& set, StringPosition start, int* matched) const override;
  StringPosition findAnyOfIgnoreCase(USet& set, int start, int* matched) const override;
  StringPosition findLast(const wchar_t* text, StringPosition start) const override;
  StringPosition findLast(const wchar_t* text, int start) const override;
  StringPosition findLast(const char* text, StringPosition start) const override;
  StringPosition findLast(const char* text, int start) const override;
  StringPosition findLast(const IString* text, StringPosition start) const override;
  StringPosition findLast(const IString* text, int start) const override;
  StringPosition findLast(unsigned int codePoint, StringPosition start) const override;
  StringPosition findLast(unsigned int codePoint, int start) const override;
  StringPosition findLastIgnoreCase(const wchar_t* text, StringPosition start) const override;
  StringPosition findLastIgnoreCase(const wchar_t* text, int start) const override;
  StringPosition findLastIgnoreCase(const char* text, StringPosition start) const override;
  StringPosition findLastIgnoreCase(const char* text, int start) const override;
  StringPosition findLastIgnoreCase(const IString* text, StringPosition start) const override;
  StringPosition findLastIgnoreCase(const IString* text, int start) const override;
  StringPosition findLastIgnoreCase(unsigned int codePoint, StringPosition start) const override;
  StringPosition findLastIgnoreCase(unsigned int codePoint, int start) const override;
  StringPosition findLastAnyOf(WList& texts, StringPosition start, int* matched) const override;
  StringPosition findLastAnyOf(WList& texts, int start, int* matched) const override;
  StringPosition findLastAnyOf(CList& texts, StringPosition start, int* matched) const override;
  StringPosition findLastAnyOf(CList& texts, int start, int* matched) const override;
  StringPosition findLastAnyOf(SList& texts, StringPosition start, int* matched) const override;
  StringPosition findLastAnyOf(SList& texts, int start, int* matched) const override;
  StringPosition findLastAnyOf(WSet& set, StringPosition start, int* matched) const override;
  StringPosition findLastAnyOf(WSet& set, int start, int* matched) const override;
  StringPosition findLastAnyOf(CSet& set, StringPosition start, int* matched) const override;
  StringPosition findLastAnyOf(CSet& set, int start, int* matched) const override;
  StringPosition findLastAnyOf(USet& set, StringPosition start, int* matched) const override;
  StringPosition findLastAnyOf(USet& set, int start, int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(WList& texts, StringPosition start,
                                         int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(WList& texts, int start, int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(CList& texts, StringPosition start,
                                         int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(CList& texts, int start, int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(SList& texts, StringPosition start,
                                         int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(SList& texts, int start, int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(WSet& set, StringPosition start,
                                         int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(WSet& set, int start, int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(CSet& set, StringPosition start,
                                         int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(CSet& set, int start, int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(USet& set, StringPosition start,
                                         int* matched) const override;
  StringPosition findLastAnyOfIgnoreCase(USet& set, int start, int* matched) const override;

  // Substring (CString.cpp).
  P<IString> substring(StringPosition from, StringPosition to) const override;
  // The position form treats |to| as exclusive. Trimming blanks off "  ab " keeps the code points
  // at 2 and 3 and asks for the range from 2 to 4; START and END together ask for the whole text.
  P<IString> substring(int from, int to) const override;

  // Building (CStringBuild.cpp).
  P<IString> append(const wchar_t* text) const override;
  // Appending and prepending are replaceRange() with a range of no code points, at the end or at
  // the start. They follow its rules for the text to insert and have no path of their own.
  P<IString> append(const char* text) const override;
  P<IString> append(const IString* text) const override;
  P<IString> prepend(const wchar_t* text) const override;
  P<IString> prepend(const char* text) const override;
  P<IString> prepend(const IString* text) const override;
  // |count| is in code points; a negative one, or one past the end, means the rest of the string.
  // In a string of 5 with start 3, a count of 9 or -1 replaces the last 2. END as the start leaves
  // nothing to replace, so the text is appended.
  P<IString> replaceRange(StringPosition start, int count, const wchar_t* text) const override;
  // The index goes through getPosition() and then to the overload above, so both forms clip
  // |count| alike.
  P<IString> replaceRange(int start, int count, const wchar_t* text) const override;
  P<IString> replaceRange(StringPosition start, int count, const char* text) const override;
  P<IString> replaceRange(int start, int count, const char* text) const override;
  P<IString> replaceRange(StringPosition start, int count, const IString* text) const override;
  P<IString> replaceRange(int start, int count, const IString* text) const override;

  // Tokens and counting (CStringSearch.cpp).
  P<IString> nextToken(StringPosition& position, const wchar_t* separator) const override;
  // |position| carries the walk from one call to the next, so the caller keeps one variable for
  // the whole loop and passes it back each time. A fresh position would begin the walk again.
  P<IString> nextToken(StringPosition& position, const char* separator) const override;
  P<IString> nextToken(StringPosition& position, const IString* separator) const override;
  P<IString> nextToken(StringPosition& position, unsigned int separator) const override;
  P<IString> nextTokenIgnoreCase(StringPosition& position, const wchar_t* separator) const override;
  P<IString> nextTokenIgnoreCase(StringPosition& position, const char* separator) const override;
  P<IString> nextTokenIgnoreCase(StringPosition& position, const IString* separator) const override;
  P<IString> nextTokenIgnoreCase(StringPosition& position, unsigned int separator) const override;
  P<IString> nextTokenAnyOf(StringPosition& position, WList& separators,
                            int* matched) const override;
  P<IString> nextTokenAnyOf(StringPosition& position, CList& separators,
                            int* matched) const override;
  P<IString> nextTokenAnyOf(StringPosition& position, SList& separators,
                            int* matched) const override;
  P<IString> nextTokenAnyOf(StringPosition& position, WSet& separators,
                            int* matched) const override;
  P<IString> nextTokenAnyOf(StringPosition& position, CSet& separators,
                            int* matched) const override;
  P<IString> nextTokenAnyOf(StringPosition& position, USet& separators,
                            int* matched) const override;
  P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, WList& separators,
                                      int* matched) const override;
  P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, CList& separators,
                                      int* matched) const override;
  P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, SList& separators,
                                      int* matched) const override;
  P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, WSet& separators,
                                      int* matched) const override;
  P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, CSet& separators,
                                      int* matched) const override;
  P<IString> nextTokenAnyOfIgnoreCase(StringPosition& position, USet& separators,
                                      int* matched) const override;
  int count(const wchar_t* text) const override;
  int count(const char* text) const override;
  int count(const IString* text) const override;
  // A plain char converts to the unsigned parameter by its value, so where char is signed, '\xE9'
  // arrives as 0xFFFFFFE9 and not as 0xE9. Cast such a char to unsigned char first. The same goes
  // for the other code point arguments of this class.
  int count(unsigned int codePoint) const override;
  int countIgnoreCase(const wchar_t* text) const override;
  int countIgnoreCase(const char* text) const override;
  int countIgnoreCase(const IString* text) const override;
  int countIgnoreCase(unsigned int codePoint) const override;
  int countAnyOf(WList& texts) const override;
  int countAnyOf(CList& texts) const override;
  int countAnyOf(SList& texts) const override;
  int countAnyOf(WSet& set) const override;
  int countAnyOf(CSet& set) const override;
  int countAnyOf(USet& set) const override;
  int countAnyOfIgnoreCase(WList& texts) const override;
  int countAnyOfIgnoreCase(CList& texts) const override;
  int countAnyOfIgnoreCase(SList& texts) const override;
  int countAnyOfIgnoreCase(WSet& set) const override;
  int countAnyOfIgnoreCase(CSet& set) const override;
  int countAnyOfIgnoreCase(USet& set) const override;

  // Trimming, replacing and case (CStringBuild.cpp).
  P<IString> trim(unsigned int codePoint) const override;
  P<IString> trimIgnoreCase(unsigned int codePoint) const override;
  // The result is a substring of the receiver, or the empty Latin-1 string when every code point
  // was taken. Callers therefore must not assume that a trimmed string has the receiver's
  // encoding.
  P<IString> trimStart(unsigned int codePoint) const override;
  P<IString> trimStartIgnoreCase(unsigned int codePoint) const override;
  P<IString> trimEnd(unsigned int codePoint) const override;
  P<IString> trimEndIgnoreCase(unsigned int codePoint) const override;
  // Trimming tests one code point at a time, so there are forms for sets but none for lists of
  // texts.
  P<IString> trimAnyOf(WSet& set) const override;
  P<IString> trimAnyOf(CSet& set) const override;
  P<IString> trimAnyOf(USet& set) const override;
  P<IString> trimAnyOfIgnoreCase(WSet& set) const override;
  P<IString> trimAnyOfIgnoreCase(CSet& set) const override;
  P<IString> trimAnyOfIgnoreCase(USet& set) const override;
  P<IString> trimStartAnyOf(WSet& set) const override;
  P<IString> trimStartAnyOf(CSet& set) const override;
  P<IString> trimStartAnyOf(USet& set) const override;
  P<IString> trimStartAnyOfIgnoreCase(WSet& set) const override;
  P<IString> trimStartAnyOfIgnoreCase(CSet& set) const override;
  P<IString> trimStartAnyOfIgnoreCase(USet& set) const override;
  P<IString> trimEndAnyOf(WSet& set) const override;
  P<IString> trimEndAnyOf(CSet& set) const override;
  P<IString> trimEndAnyOf(USet& set) const override;
  P<IString> trimEndAnyOfIgnoreCase(WSet& set) const override;
  P<IString> trimEndAnyOfIgnoreCase(CSet& set) const override;
  P<IString> trimEndAnyOfIgnoreCase(USet& set) const override;
  P<IString> replace(const wchar_t* find, const wchar_t* replacement) const override;
  P<IString> replace(const char* find, const char* replacement) const override;
  P<IString> replace(const IString* find, const IString* replacement) const override;
  // Takes one code point and puts one in its place for each occurrence, so the length in code
  // points stays the same, though the byte size may not.
  P<IString> replace(unsigned int find, unsigned int replacement) const override;
  P<IString> replaceIgnoreCase(const wchar_t* find, const wchar_t* replacement) const override;
  P<IString> replaceIgnoreCase(const char* find, const char* replacement) const override;
  P<IString> replaceIgnoreCase(const IString* find, const IString* replacement) const override;
  P<IString> replaceIgnoreCase(unsigned int find, unsigned int replacement) const override;
  // The replacement has the same text type as the list, and one replacement serves whichever of
  // the texts is found.
  P<IString> replaceAnyOf(WList& texts, const wchar_t* replacement) const override;
  P<IString> replaceAnyOf(CList& texts, const char* replacement) const override;
  P<IString> replaceAnyOf(SList& texts, const IString* replacement) const override;
  // A set does not fix the type of the replacement, which is either a string or, in the overloads
  // below, a single code point. Passing a literal 0 would fit both, so it has to be written as 0u
  // or as a typed null pointer.
  P<IString> replaceAnyOf(WSet& set, const IString* replacement) const override;
  P<IString> replaceAnyOf(CSet& set, const IString* replacement) const override;
  P<IString> replaceAnyOf(USet& set, const IString* replacement) const override;
  P<IString> replaceAnyOf(WSet& set, unsigned int replacement) const override;
  P<IString> replaceAnyOf(CSet& set, unsigned int replacement) const override;
  P<IString> replaceAnyOf(USet& set, unsigned int replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(WList& texts, const wchar_t* replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(CList& texts, const char* replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(SList& texts, const IString* replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(WSet& set, const IString* replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(CSet& set, const IString* replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(USet& set, const IString* replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(WSet& set, unsigned int replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(CSet& set, unsigned int replacement) const override;
  P<IString> replaceAnyOfIgnoreCase(USet& set, unsigned int replacement) const override;
  // Returns the receiver itself when no code point changes, so the result may be the same object.
  // One code point maps to one, so a letter whose full upper case takes two, such as the German
  // sharp s, does not grow into them.
  P<IString> toLowerCase() const override;
  P<IString> toUpperCase() const override;

  // Properties (CString.cpp).
  bool isNull() const override;
  std::uint32_t getEncodingId() const override;
  // Case mapping asks this to choose between a path that works directly on 16-bit units and the
  // general one through the encoding.
  bool hasEncodingId(std::uint32_t id) const override;
  // Returned as a P, which the building code keeps in a local while it encodes, so that the
  // encoding stays valid for as long as it is used.
  P<ICharEncoding> getEncoding() const override;
  // Code points, not bytes or code units: "a" followed by U+00E9 in UTF-8 has length 2 and byte
  // size 3.
  int getLength() const override;
  bool isEmpty() const override;
  bool isZeroTerminated() const override;
  P<IString> toZeroTerminated() const override;
  // The raw code units, to be read together with getByteSize(): a borrowed buffer or a slice need
  // not have a 0 behind it, and the text may contain zeros. The pointer is good only while the
  // string lives.
  const void* getData() const override;
  // Also the byte offset of the end position, so a terminating 0 is not included.
  int getByteSize() const override;

 protected:
  // The string that owns the buffer this one reads: this string, or for a
  // slice the owner it refers to, so that a slice of a slice never forms a
  // chain of parents.
  virtual const IString* bufferOwner() const;

 private:
  // Static, because makeAdopting() calls it when no object exists. It must not throw: it runs
  // inside a handler, and a second exception would take the place of the error being passed on.
  static void freeAdopted(void* buffer) noexcept;
  void init(const void* data, int byteSize, int length, bool zeroTerminated,
            ICharEncoding* encoding, int mode);
  // {length, byteSize}: the end of this string.
  StringPosition endPosition() const { return {length_, byteSize_}; }
  // END as an argument means the end of this string.
  StringPosition resolveEnd(StringPosition position) const {
    // The rest of a string is computed as its length minus the start's index, so the END marker
    // has to become real numbers first. In a 5 byte Latin-1 string it becomes index 5 and offset
    // 5.
    return position.isEnd() ? endPosition() : position;
  }

  // Bytes whatever the encoding; code that works on wider units casts the pointer. Other strings
  // may read the same buffer, so nothing may write through it after construction.
  const unsigned char* data_;
  // An int, so one string holds at most 2^31 - 1 bytes, and code that adds up sizes needs a wider
  // type until it has checked the sum.
  int byteSize_;
  bool zeroTerminated_;
  // A kBorrow buffer belongs to the caller and must not be freed with the string. Text in the
  // object's own block is not a buffer to free either, since it goes when the block does.
  bool ownsData_;
  // A counted reference, so the encoding lives at least as long as the string that needs it to
  // read its bytes.
  P<ICharEncoding> encoding_;
  // Kept because in an encoding of varying width the length can only be had by reading the text.
  // Members are initialized in the order of their declaration, so an initializer that counts may
  // rely on data_, byteSize_ and encoding_ only while this field stays behind them.
  int length_;
};

}  // namespace quon

#endif  // QUON_TEXT_CSTRING_H
