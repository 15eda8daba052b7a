#ifndef FRAMEWORK_CSTRING_H
#define FRAMEWORK_CSTRING_H

#include <string>

// A growable UTF-16 string with the operations the launcher is written
// against. Narrow text given to it is converted with the calling thread's
// ANSI code page, as Windows programs built for UTF-16 have always done.
class CString {
 public:
  CString() = default;
  // A null pointer gives the empty string.
  CString(const wchar_t* text);
  CString(const wchar_t* text, int length);
  // Converts |text| (zero-terminated) from the thread's ANSI code page.
  CString(const char* text);

  CString& operator=(const wchar_t* text);
  CString& operator=(const char* text);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }

  // The zero-terminated text; valid until the string is next changed.
  const wchar_t* GetString() const { return text_.c_str(); }
  operator const wchar_t*() const { return text_.c_str(); }

  // The character at |index|, which must lie inside the string.
  wchar_t GetAt(int index) const { return text_[index]; }

  // Index of the first |ch| or |sub| at or after |start|, or -1.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;

  // |count| characters from |first| on, clipped to the string.
  CString Mid(int first, int count) const;
  CString Mid(int first) const;

  // Ordinal comparison: negative, 0 or positive.
  int Compare(const wchar_t* other) const;
  // Comparison that ignores the case of letters.
  int CompareNoCase(const wchar_t* other) const;

  // Replaces every occurrence of |old| (left to right, not overlapping) by
  // |replacement|; returns the number of replacements. An empty |old|
  // replaces nothing.
  int Replace(const wchar_t* old, const wchar_t* replacement);

  // Removes white space (as iswspace decides) from both ends.
  CString& Trim();

  CString& operator+=(const CString& other);
  CString& operator+=(const wchar_t* other);
  CString& operator+=(wchar_t ch);

  // Makes room for at least |minLength| characters plus a terminating zero
  // and returns the buffer; characters added beyond the old length are zero.
  // Call ReleaseBuffer before using the string again.
  wchar_t* GetBuffer(int minLength);
  // Ends a GetBuffer: the new length is |newLength|, or with -1 the number of
  // characters before the first zero in the buffer.
  void ReleaseBuffer(int newLength = -1);

 private:
  std::wstring text_;
};

CString operator+(const CString& left, const CString& right);
CString operator+(const CString& left, const wchar_t* right);
CString operator+(const wchar_t* left, const CString& right);

bool operator==(const CString& left, const CString& right);
bool operator==(const CString& left, const wchar_t* right);
bool operator==(const wchar_t* left, const CString& right);
bool operator!=(const CString& left, const CString& right);
bool operator!=(const CString& left, const wchar_t* right);
bool operator!=(const wchar_t* left, const CString& right);

#endif  // FRAMEWORK_CSTRING_H
