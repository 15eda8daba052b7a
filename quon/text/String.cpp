/*
 * Builds text values around one counted IString reference and forwards the operations on them to
 * that string. The constructors turn a null pointer into a shared null string, which is what lets
 * the forwarding methods dereference text_ without a check. The copying factories and the
 * conversions get their new strings from StringBlock, while the borrowing ones construct a string
 * directly over the caller's memory.
 */
#include "quon/text/String.h"

#include <utility>

#include "quon/core/Check.h"
#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CCPString.h"
#include "quon/text/CLatin1String.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF32String.h"
#include "quon/text/CWCharString.h"
#include "quon/text/Encodings.h"
#include "quon/text/NullStrings.h"
#include "quon/text/internal/StringBlock.h"

namespace quon {
namespace {

// The arguments are taken by value, but for a text that copies just the pointer: the characters
// stay where they are.
template <class S, class... Args>
P<IString> make(Args... args) {
  return P<IString>::adopt(new S(args...));
}

}  // namespace

String::String() : text_(getNullUTF8String()) {}

String::String(const char* text)
    : text_(text ? make<CLatin1String>(text, -1, CString::kBorrow) : getNullUTF8String()) {}

// The two -1 stand for a byte size and a length that are not given. UTF-16 needs both, as a
// surrogate pair is 4 bytes but one code point; Latin-1 above gets by with one number.
String::String(const wchar_t* text)
    : text_(text ? make<CWCharString>(text, -1, -1, CString::kBorrow) : getNullWCharString()) {}

String::String(const P<IString>& text) : text_(text ? text : getNullUTF8String()) {}

String::String(P<IString>&& text) : text_(std::move(text)) {
  // The test reads text_ and not |text|, which has already been moved from.
  if (!text_) text_ = getNullUTF8String();
}

String::String(IString* text) : text_(text ? P<IString>(text) : getNullUTF8String()) {}

String String::copyLatin1(const char* text) { return copyLatin1Chars(text, -1); }

String String::copyLatin1Chars(const char* text, int length) {
  if (!text) return getNullLatin1String();
  const ICharEncoding& latin1 = *getLatin1Encoding();
  // One byte per code point: the size measured is the length.
  const int size = length == -1
                       ? latin1.getZeroTerminatedSize(reinterpret_cast<const unsigned char*>(text))
                       : length;
  // The size goes in twice, as byte size and as length: "abc" gives 3 and 3.
  return internal::StringBlock::copy<CLatin1String>(latin1, text, size, size);
}

String String::copyWide(const wchar_t* text) { return copyWideChars(text, -1); }

String String::copyWideChars(const wchar_t* text, int count) {
  if (!text) return getNullWCharString();
  // |count| is in units, the size in bytes, and -1 must skip the doubling to keep its meaning. The
  // length stays open because units are not code points: a surrogate pair and one letter are 3
  // units, 6 bytes, but 2 code points.
  return internal::StringBlock::copy<CWCharString>(*getUTF16Encoding(), text,
                                                   count == -1 ? -1 : 2 * count, -1);
}

String String::copyUTF32(const unsigned int* text) { return copyUTF32Chars(text, -1); }

String String::copyUTF32Chars(const unsigned int* text, int count) {
  if (!text) return getNullUTF32String();
  // One unit is one code point here, so |count| also serves as the length: 3 code points take 12
  // bytes.
  return internal::StringBlock::copy<CUTF32String>(*getUTF32Encoding(), text,
                                                   count == -1 ? -1 : 4 * count, count);
}

String String::borrowWideChars(const wchar_t* text, int count) {
  // Unlike in copyWideChars, -1 is not accepted: it would be doubled to -2 below.
  QUON_DCHECK(text && count >= 0);
  return make<CWCharString>(text, 2 * count, -1, CString::kBorrow);
}

String String::adoptWide(wchar_t* text) {
  QUON_DCHECK(text);
  return CString::makeAdopting<CWCharString>(text, text, -1, -1, CString::kAdopt);
}

String String::adoptLatin1(char* text) {
  QUON_DCHECK(text);
  return CString::makeAdopting<CLatin1String>(text, text, -1, CString::kAdopt);
}

String String::empty() { return getEmptyUTF8String(); }

String String::toZeroTerminated() const { return text_->toZeroTerminated(); }

String String::toWCharString(const String& text) {
  // The encoding is tested before isNull, so a null string that is already UTF-16 goes through
  // toZeroTerminated; the shared null string replaces only null strings of other encodings.
  if (text->hasEncodingId(CUTF16CharEncoding::kId)) return text.toZeroTerminated();
  if (text->isNull()) return getNullWCharString();
  return internal::StringBlock::transcode<CWCharString>(*text, *getUTF16Encoding());
}

String String::toCPString(const String& text) {
  if (text->hasEncodingId(CCPCharEncoding::kId)) return text.toZeroTerminated();
  if (text->isNull()) return getNullCPString();
  return internal::StringBlock::transcode<CCPString>(*text, *getCPEncoding());
}

String String::appendLatin1(const char* text) const { return text_->append(text); }

String String::appendWide(const wchar_t* text) const { return text_->append(text); }

String String::appendString(const String& text) const { return text_->append(text.get()); }

String String::prependLatin1(const char* text) const { return text_->prepend(text); }

String String::prependWide(const wchar_t* text) const { return text_->prepend(text); }

// The result is complete before the assignment drops the old reference, so |text| may be this very
// String, and an append that throws leaves the value as it was.
String& String::operator+=(const String& text) { return *this = appendString(text); }

String& String::operator+=(const char* text) { return *this = appendLatin1(text); }

String& String::operator+=(const wchar_t* text) { return *this = appendWide(text); }

String String::replace(const String& find, const String& replacement) const {
  return text_->replace(find.get(), replacement.get());
}

String String::replace(const char* find, const char* replacement) const {
  return text_->replace(find, replacement);
}

// Since the buffer is shared, a part that stops before the end of the text has no zero behind it;
// code that needs one calls toZeroTerminated on the result.
String String::substring(int start, int end) const { return text_->substring(start, end); }

// Both positions must come from this string, as they carry byte offsets: the third code point of
// "abc" is at offset 2 in Latin-1 but 4 in UTF-16.
String String::substringBetween(StringPosition start, StringPosition end) const {
  return text_->substring(start, end);
}

String String::replaceRange(StringPosition from, int count, const String& text) const {
  return text_->replaceRange(from, count, text.get());
}

String String::replaceRange(StringPosition from, int count, const wchar_t* text) const {
  return text_->replaceRange(from, count, text);
}

bool String::startsWithAt(const char* text, StringPosition start) const {
  return text_->startsWith(text, start);
}

// The right operand is the receiver, hence prepend: "ab" + String("cd") gives "abcd".
String operator+(const char* text, const String& string) { return string.prependLatin1(text); }

String operator+(const wchar_t* text, const String& string) { return string.prependWide(text); }

}  // namespace quon
