/*
 * Wraps a std::wstring behind an interface of raw pointers and int positions. Null text counts as
 * empty text, and a negative start position counts as 0. Narrow text goes through one conversion
 * helper before it is stored. Writing directly into the text takes GetBuffer, then ReleaseBuffer
 * to settle the length again. The free operators are built on += and Compare.
 */
#include "framework/CString.h"

#include <windows.h>

#include <cwchar>
#include <cwctype>

namespace {

// Converts in two calls: the first measures, the second fills. The length -1 makes both count the
// terminator, so "abc" measures 4 and ends with length 3.
std::wstring FromAnsi(const char* text) {
  if (!text || !*text) return std::wstring();
  int length = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
  // 0 is a failed conversion and 1 a lone terminator; both give the empty string.
  if (length <= 1) return std::wstring();
  std::wstring result(length, L'\0');
  MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, &result[0], length);
  result.resize(length - 1);  // drop the converted terminator
  return result;
}

}  // namespace

CString::CString(const wchar_t* text) : text_(text ? text : L"") {}

CString::CString(const wchar_t* text, int length)
    : text_(text && length > 0 ? std::wstring(text, length) : std::wstring()) {}

CString::CString(const char* text) : text_(FromAnsi(text)) {}

CString& CString::operator=(const wchar_t* text) {
  text_ = text ? text : L"";
  return *this;
}

CString& CString::operator=(const char* text) {
  text_ = FromAnsi(text);
  return *this;
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0) start = 0;
  size_t at = text_.find(ch, start);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (start < 0) start = 0;
  size_t at = text_.find(sub ? sub : L"", start);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || first >= GetLength()) return CString();
  // substr clips the count itself but throws when the position is past the end, which the test
  // above rules out.
  std::wstring part = text_.substr(first, count);
  return CString(part.c_str(), static_cast<int>(part.size()));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

int CString::Compare(const wchar_t* other) const {
  return wcscmp(text_.c_str(), other ? other : L"");
}

int CString::CompareNoCase(const wchar_t* other) const {
  return _wcsicmp(text_.c_str(), other ? other : L"");
}

int CString::Replace(const wchar_t* old, const wchar_t* replacement) {
  // Copied first, because either pointer may point into text_, which the loop changes.
  const std::wstring from = old ? old : L"";
  const std::wstring to = replacement ? replacement : L"";
  if (from.empty()) return 0;
  int count = 0;
  // The search resumes after the inserted text, so a replacement that contains |old| cannot loop
  // forever: "a" to "aa" in "aa" replaces at 0, then at 2, giving "aaaa" and a count of 2.
  for (size_t at = text_.find(from); at != std::wstring::npos;
       at = text_.find(from, at + to.size())) {
    text_.replace(at, from.size(), to);
    ++count;
  }
  return count;
}

CString& CString::Trim() {
  size_t first = 0;
  while (first < text_.size() && iswspace(text_[first])) ++first;
  size_t end = text_.size();
  while (end > first && iswspace(text_[end - 1])) --end;
  text_ = text_.substr(first, end - first);
  return *this;
}

CString& CString::operator+=(const CString& other) {
  text_ += other.text_;
  return *this;
}

CString& CString::operator+=(const wchar_t* other) {
  if (other) text_ += other;
  return *this;
}

CString& CString::operator+=(wchar_t ch) {
  text_ += ch;
  return *this;
}

wchar_t* CString::GetBuffer(int minLength) {
  // A request no longer than the text leaves its length alone.
  if (minLength > GetLength()) text_.resize(minLength, L'\0');
  return &text_[0];
}

void CString::ReleaseBuffer(int newLength) {
  // The scan stops at the string's size even when the buffer holds no zero.
  if (newLength < 0) newLength = static_cast<int>(wcsnlen(text_.c_str(), text_.size()));
  if (newLength < GetLength()) text_.resize(newLength);
}

CString operator+(const CString& left, const CString& right) {
  CString result(left);
  result += right;
  return result;
}

CString operator+(const CString& left, const wchar_t* right) {
  CString result(left);
  result += right;
  return result;
}

CString operator+(const wchar_t* left, const CString& right) {
  CString result(left);
  result += right;
  return result;
}

// wcscmp decides, so characters after an embedded zero do not count, and a null pointer equals the
// empty string.
bool operator==(const CString& left, const CString& right) { return left.Compare(right) == 0; }
bool operator==(const CString& left, const wchar_t* right) { return left.Compare(right) == 0; }
bool operator==(const wchar_t* left, const CString& right) { return right.Compare(left) == 0; }
bool operator!=(const CString& left, const CString& right) { return !(left == right); }
bool operator!=(const CString& left, const wchar_t* right) { return !(left == right); }
bool operator!=(const wchar_t* left, const CString& right) { return !(left == right); }
