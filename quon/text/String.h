#ifndef QUON_TEXT_STRING_H
#define QUON_TEXT_STRING_H

#include "quon/core/P.h"
#include "quon/text/IString.h"
#include "quon/text/StringPosition.h"

namespace quon {

// The library's text value: one counted reference to an immutable IString,
// never null. Where no text is given it holds a shared null string, which
// differs from the empty string only in IString::isNull. Copies share the
// referenced string. Every IString operation is reached through ->.
class String {
 public:
  // The UTF-8 null string.
  String();
  // A Latin-1 string over |text| without a copy: |text| must outlive every
  // string made from it (meant for literals). Null gives the UTF-8 null
  // string. Library code that puts outside text into a message starts from
  // a wide literal instead, since a Latin-1 result writes "?" above 0xFF.
  String(const char* text);
  // A UTF-16 string over |text| without a copy, as above. Null gives the
  // UTF-16 null string.
  String(const wchar_t* text);
  // Shares |text|; null gives the UTF-8 null string.
  String(const P<IString>& text);
  // Takes over |text|'s reference; null gives the UTF-8 null string.
  String(P<IString>&& text);
  String(IString* text);
  // Copies share the held string. There are no moves: a moved-from String
  // would hold null.
  String(const String& other) = default;
  String& operator=(const String& other) = default;
  ~String() = default;

  // Copying factories: the text is copied into the new string, so the
  // caller's buffer may go away (output buffers, std::wstring). A null text
  // gives the null string of the factory's encoding.
  static String copyLatin1(const char* text);
  // |length| bytes, -1 up to the zero byte.
  static String copyLatin1Chars(const char* text, int length);
  static String copyWide(const wchar_t* text);
  // |count| units, -1 up to the zero unit.
  static String copyWideChars(const wchar_t* text, int count);
  static String copyUTF32(const unsigned int* text);
  // |count| code points, -1 up to the zero unit.
  static String copyUTF32Chars(const unsigned int* text, int count);
  // |count| units of |text| (not null) without a copy; not zero-terminated.
  static String borrowWideChars(const wchar_t* text, int count);
  // Adopt a zero-terminated buffer from ::operator new (not null), which the
  // string frees.
  static String adoptWide(wchar_t* text);
  static String adoptLatin1(char* text);
  // The shared empty UTF-8 string: the start value of a text built up.
  static String empty();

  // The held string when its buffer is zero-terminated, else a copy.
  String toZeroTerminated() const;
  // |text| as a zero-terminated UTF-16 string, for Windows: |text| itself
  // when it already is one, the UTF-16 null string for a null string, else
  // a transcoded copy.
  static String toWCharString(const String& text);
  // The same for the run time's code page; code points it cannot hold are
  // dropped.
  static String toCPString(const String& text);

  // New strings; the held string never changes.
  String appendLatin1(const char* text) const;
  String appendWide(const wchar_t* text) const;
  String appendString(const String& text) const;
  String prependLatin1(const char* text) const;
  String prependWide(const wchar_t* text) const;
  String operator+(const char* text) const { return appendLatin1(text); }
  String operator+(const wchar_t* text) const { return appendWide(text); }
  String operator+(const String& text) const { return appendString(text); }
  // These replace the held reference (other Strings sharing it keep theirs).
  String& operator+=(const String& text);
  String& operator+=(const char* text);
  String& operator+=(const wchar_t* text);
  // Every occurrence of |find| replaced.
  String replace(const String& find, const String& replacement) const;
  String replace(const char* find, const char* replacement) const;
  // Code points [start, end) by index (-1: the end), sharing the buffer.
  String substring(int start, int end) const;
  // Code points [start, end) by position (END: the end), sharing the buffer.
  String substringBetween(StringPosition start, StringPosition end) const;
  // |count| code points from |from| replaced by |text|.
  String replaceRange(StringPosition from, int count, const String& text) const;
  String replaceRange(StringPosition from, int count, const wchar_t* text) const;
  // Whether the Latin-1 |text| stands at |start|.
  bool startsWithAt(const char* text, StringPosition start) const;

  // The held string, never null.
  IString* operator->() const { return text_.get(); }
  IString& operator*() const { return *text_; }
  IString* get() const { return text_.get(); }
  const P<IString>& getString() const { return text_; }

 private:
  P<IString> text_;
};

String operator+(const char* text, const String& string);
String operator+(const wchar_t* text, const String& string);

}  // namespace quon

#endif  // QUON_TEXT_STRING_H
