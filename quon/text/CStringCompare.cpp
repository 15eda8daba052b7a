// Comparison, collation, equality and prefix and suffix tests of CString. The
// work is done once, in TextSearch.h, for every form of the argument; the
// index forms turn their index into a position first.
#include <cwchar>

#include "quon/text/CString.h"
#include "quon/text/String.h"
#include "quon/text/internal/TextSearch.h"

namespace quon {

using internal::CaseFold;
using internal::TextArgument;
using internal::TextMatch;

namespace {

// Built at compile time, so it holds its value before any run-time initialiser could call into
// this class. The case-sensitive forms below share it; the IgnoreCase forms ask for
// CaseFold::ignoringCase() where they need it.
constexpr CaseFold kExact = CaseFold::exact();

// The sign of the run time's collation of the UTF-16 forms of both texts,
// lower-cased first when ignoring case.
int collateTexts(const IString& self, const TextArgument& text, CaseFold fold) {
  // The cast drops const only so that the pointer can be held in a P<IString>. Lower-casing below
  // assigns its result to this local, so the caller's reference goes on naming the same text.
  P<IString> mine(const_cast<IString*>(&self));
  // Whatever pointer type the caller passed, the text becomes an IString here, so the steps that
  // follow exist once for wide, narrow and IString arguments.
  P<IString> other = text.toString();
  // Both sides have to be lowered together. With "ABC" against "abc", both become "abc" and
  // collate as 0; lowering only one side would leave a difference of case in the result.
  if (fold.ignoresCase()) {
    mine = mine->toLowerCase();
    other = other->toLowerCase();
  }
  // The converted texts stay in named locals because getData() hands out raw pointers into them.
  // Both must remain in scope until wcscoll has returned.
  String a = String::toWCharString(String(mine));
  String b = String::toWCharString(String(other));
  // wcscoll reads each text up to its first zero character and orders by the LC_COLLATE category
  // of the current C locale, so one pair of texts can sort differently after a setlocale. Only the
  // sign and zero carry meaning, not the size of the number.
  return std::wcscoll(static_cast<const wchar_t*>(a->getData()),
                      static_cast<const wchar_t*>(b->getData()));
}

}  // namespace

// TextMatch::kWhole is what separates this from startsWith, which calls the same function with
// kPrefix. The count goes through unchanged, so its special values are settled in
// internal::compare.
int CString::compare(const wchar_t* text, StringPosition start, int count) const {
  return internal::compare(*this, start, text, count, TextMatch::kWhole, kExact);
}
// getPosition turns the index into a StringPosition, and that type selects the other overload.
// Passing start on as an int would pick this same function again and recurse without end.
int CString::compare(const wchar_t* text, int start, int count) const {
  return compare(text, getPosition(start), count);
}
int CString::compare(const char* text, StringPosition start, int count) const {
  return internal::compare(*this, start, text, count, TextMatch::kWhole, kExact);
}
int CString::compare(const char* text, int start, int count) const {
  return compare(text, getPosition(start), count);
}
int CString::compare(const IString* text, StringPosition start, int count) const {
  return internal::compare(*this, start, text, count, TextMatch::kWhole, kExact);
}
int CString::compare(const IString* text, int start, int count) const {
  return compare(text, getPosition(start), count);
}

// Differs from compare in the fold alone; start, count and the kWhole mode are handed on the same
// way, so a change to one family usually belongs in the other too.
int CString::compareIgnoreCase(const wchar_t* text, StringPosition start, int count) const {
  return internal::compare(*this, start, text, count, TextMatch::kWhole, CaseFold::ignoringCase());
}
// Has to forward to compareIgnoreCase by name, since a call to compare would compile just as well
// and silently bring case back into the result.
int CString::compareIgnoreCase(const wchar_t* text, int start, int count) const {
  return compareIgnoreCase(text, getPosition(start), count);
}
int CString::compareIgnoreCase(const char* text, StringPosition start, int count) const {
  return internal::compare(*this, start, text, count, TextMatch::kWhole, CaseFold::ignoringCase());
}
int CString::compareIgnoreCase(const char* text, int start, int count) const {
  return compareIgnoreCase(text, getPosition(start), count);
}
int CString::compareIgnoreCase(const IString* text, StringPosition start, int count) const {
  return internal::compare(*this, start, text, count, TextMatch::kWhole, CaseFold::ignoringCase());
}
int CString::compareIgnoreCase(const IString* text, int start, int count) const {
  return compareIgnoreCase(text, getPosition(start), count);
}

// Takes neither start nor count: both texts are collated from their beginning. The pointer
// converts implicitly to the TextArgument that collateTexts expects, which lets the three
// overloads share one body.
int CString::collate(const wchar_t* text) const { return collateTexts(*this, text, kExact); }
int CString::collate(const char* text) const { return collateTexts(*this, text, kExact); }
int CString::collate(const IString* text) const { return collateTexts(*this, text, kExact); }
// The fold makes collateTexts lower-case both texts before the locale's ordering is applied, so
// the result is a collation of the lowered forms.
int CString::collateIgnoreCase(const wchar_t* text) const {
  return collateTexts(*this, text, CaseFold::ignoringCase());
}
int CString::collateIgnoreCase(const char* text) const {
  return collateTexts(*this, text, CaseFold::ignoringCase());
}
int CString::collateIgnoreCase(const IString* text) const {
  return collateTexts(*this, text, CaseFold::ignoringCase());
}

// Asks internal::equals for a yes or no instead of testing compare for zero. No TextMatch is
// passed, because a prefix test has its own entry in startsWith.
bool CString::equals(const wchar_t* text, StringPosition start, int count) const {
  return internal::equals(*this, start, text, count, kExact);
}
bool CString::equals(const wchar_t* text, int start, int count) const {
  return equals(text, getPosition(start), count);
}
bool CString::equals(const char* text, StringPosition start, int count) const {
  return internal::equals(*this, start, text, count, kExact);
}
bool CString::equals(const char* text, int start, int count) const {
  return equals(text, getPosition(start), count);
}
bool CString::equals(const IString* text, StringPosition start, int count) const {
  return internal::equals(*this, start, text, count, kExact);
}
bool CString::equals(const IString* text, int start, int count) const {
  return equals(text, getPosition(start), count);
}

// Same route as equals with the other fold, so the two differ only in whether a difference of case
// counts.
bool CString::equalsIgnoreCase(const wchar_t* text, StringPosition start, int count) const {
  return internal::equals(*this, start, text, count, CaseFold::ignoringCase());
}
bool CString::equalsIgnoreCase(const wchar_t* text, int start, int count) const {
  return equalsIgnoreCase(text, getPosition(start), count);
}
bool CString::equalsIgnoreCase(const char* text, StringPosition start, int count) const {
  return internal::equals(*this, start, text, count, CaseFold::ignoringCase());
}
bool CString::equalsIgnoreCase(const char* text, int start, int count) const {
  return equalsIgnoreCase(text, getPosition(start), count);
}
bool CString::equalsIgnoreCase(const IString* text, StringPosition start, int count) const {
  return internal::equals(*this, start, text, count, CaseFold::ignoringCase());
}
bool CString::equalsIgnoreCase(const IString* text, int start, int count) const {
  return equalsIgnoreCase(text, getPosition(start), count);
}

// The comparison yields 0 when the prefix matches, and the test against 0 drops the order of texts
// that differ. The signature offers no count, so a fixed -1 fills that argument in each startsWith
// form.
bool CString::startsWith(const wchar_t* text, StringPosition start) const {
  return internal::compare(*this, start, text, -1, TextMatch::kPrefix, kExact) == 0;
}
bool CString::startsWith(const wchar_t* text, int start) const {
  return startsWith(text, getPosition(start));
}
bool CString::startsWith(const char* text, StringPosition start) const {
  return internal::compare(*this, start, text, -1, TextMatch::kPrefix, kExact) == 0;
}
bool CString::startsWith(const char* text, int start) const {
  return startsWith(text, getPosition(start));
}
bool CString::startsWith(const IString* text, StringPosition start) const {
  return internal::compare(*this, start, text, -1, TextMatch::kPrefix, kExact) == 0;
}
bool CString::startsWith(const IString* text, int start) const {
  return startsWith(text, getPosition(start));
}

// Keeps kPrefix and the fixed -1 of startsWith and changes the fold only. With kWhole in its
// place, text following the prefix would take part in the comparison.
bool CString::startsWithIgnoreCase(const wchar_t* text, StringPosition start) const {
  return internal::compare(*this, start, text, -1, TextMatch::kPrefix, CaseFold::ignoringCase()) ==
         0;
}
bool CString::startsWithIgnoreCase(const wchar_t* text, int start) const {
  return startsWithIgnoreCase(text, getPosition(start));
}
bool CString::startsWithIgnoreCase(const char* text, StringPosition start) const {
  return internal::compare(*this, start, text, -1, TextMatch::kPrefix, CaseFold::ignoringCase()) ==
         0;
}
bool CString::startsWithIgnoreCase(const char* text, int start) const {
  return startsWithIgnoreCase(text, getPosition(start));
}
bool CString::startsWithIgnoreCase(const IString* text, StringPosition start) const {
  return internal::compare(*this, start, text, -1, TextMatch::kPrefix, CaseFold::ignoringCase()) ==
         0;
}
bool CString::startsWithIgnoreCase(const IString* text, int start) const {
  return startsWithIgnoreCase(text, getPosition(start));
}

// There is no start argument and so no index form: the test is tied to the end of this text. The
// result is already a bool, unlike that of the comparison behind startsWith.
bool CString::endsWith(const wchar_t* text) const {
  return internal::endsWith(*this, text, kExact);
}
bool CString::endsWith(const char* text) const { return internal::endsWith(*this, text, kExact); }
bool CString::endsWith(const IString* text) const {
  return internal::endsWith(*this, text, kExact);
}
// Only the fold differs from endsWith, and the three pointer types again share one implementation.
bool CString::endsWithIgnoreCase(const wchar_t* text) const {
  return internal::endsWith(*this, text, CaseFold::ignoringCase());
}
bool CString::endsWithIgnoreCase(const char* text) const {
  return internal::endsWith(*this, text, CaseFold::ignoringCase());
}
bool CString::endsWithIgnoreCase(const IString* text) const {
  return internal::endsWith(*this, text, CaseFold::ignoringCase());
}

}  // namespace quon
