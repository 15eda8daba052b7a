// Comparison, collation, equality and prefix and suffix tests of CString. Each raises
// CMethodNotImplementedError until it is written.
#include "quon/text/CString.h"

namespace quon {

int CString::compare(const wchar_t*, StringPosition, int) const {
  raiseNotImplemented(L"compare");
}

int CString::compare(const wchar_t* text, int start, int count) const {
  return compare(text, getPosition(start), count);
}

int CString::compare(const char*, StringPosition, int) const {
  raiseNotImplemented(L"compare");
}

int CString::compare(const char* text, int start, int count) const {
  return compare(text, getPosition(start), count);
}

int CString::compare(const IString*, StringPosition, int) const {
  raiseNotImplemented(L"compare");
}

int CString::compare(const IString* text, int start, int count) const {
  return compare(text, getPosition(start), count);
}

int CString::compareIgnoreCase(const wchar_t*, StringPosition, int) const {
  raiseNotImplemented(L"compareIgnoreCase");
}

int CString::compareIgnoreCase(const wchar_t* text, int start, int count) const {
  return compareIgnoreCase(text, getPosition(start), count);
}

int CString::compareIgnoreCase(const char*, StringPosition, int) const {
  raiseNotImplemented(L"compareIgnoreCase");
}

int CString::compareIgnoreCase(const char* text, int start, int count) const {
  return compareIgnoreCase(text, getPosition(start), count);
}

int CString::compareIgnoreCase(const IString*, StringPosition, int) const {
  raiseNotImplemented(L"compareIgnoreCase");
}

int CString::compareIgnoreCase(const IString* text, int start, int count) const {
  return compareIgnoreCase(text, getPosition(start), count);
}

int CString::collate(const wchar_t*) const {
  raiseNotImplemented(L"collate");
}

int CString::collate(const char*) const {
  raiseNotImplemented(L"collate");
}

int CString::collate(const IString*) const {
  raiseNotImplemented(L"collate");
}

int CString::collateIgnoreCase(const wchar_t*) const {
  raiseNotImplemented(L"collateIgnoreCase");
}

int CString::collateIgnoreCase(const char*) const {
  raiseNotImplemented(L"collateIgnoreCase");
}

int CString::collateIgnoreCase(const IString*) const {
  raiseNotImplemented(L"collateIgnoreCase");
}

bool CString::equals(const wchar_t*, StringPosition, int) const {
  raiseNotImplemented(L"equals");
}

bool CString::equals(const wchar_t* text, int start, int count) const {
  return equals(text, getPosition(start), count);
}

bool CString::equals(const char*, StringPosition, int) const {
  raiseNotImplemented(L"equals");
}

bool CString::equals(const char* text, int start, int count) const {
  return equals(text, getPosition(start), count);
}

bool CString::equals(const IString*, StringPosition, int) const {
  raiseNotImplemented(L"equals");
}

bool CString::equals(const IString* text, int start, int count) const {
  return equals(text, getPosition(start), count);
}

bool CString::equalsIgnoreCase(const wchar_t*, StringPosition, int) const {
  raiseNotImplemented(L"equalsIgnoreCase");
}

bool CString::equalsIgnoreCase(const wchar_t* text, int start, int count) const {
  return equalsIgnoreCase(text, getPosition(start), count);
}

bool CString::equalsIgnoreCase(const char*, StringPosition, int) const {
  raiseNotImplemented(L"equalsIgnoreCase");
}

bool CString::equalsIgnoreCase(const char* text, int start, int count) const {
  return equalsIgnoreCase(text, getPosition(start), count);
}

bool CString::equalsIgnoreCase(const IString*, StringPosition, int) const {
  raiseNotImplemented(L"equalsIgnoreCase");
}

bool CString::equalsIgnoreCase(const IString* text, int start, int count) const {
  return equalsIgnoreCase(text, getPosition(start), count);
}

bool CString::startsWith(const wchar_t*, StringPosition) const {
  raiseNotImplemented(L"startsWith");
}

bool CString::startsWith(const wchar_t* text, int start) const {
  return startsWith(text, getPosition(start));
}

bool CString::startsWith(const char*, StringPosition) const {
  raiseNotImplemented(L"startsWith");
}

bool CString::startsWith(const char* text, int start) const {
  return startsWith(text, getPosition(start));
}

bool CString::startsWith(const IString*, StringPosition) const {
  raiseNotImplemented(L"startsWith");
}

bool CString::startsWith(const IString* text, int start) const {
  return startsWith(text, getPosition(start));
}

bool CString::startsWithIgnoreCase(const wchar_t*, StringPosition) const {
  raiseNotImplemented(L"startsWithIgnoreCase");
}

bool CString::startsWithIgnoreCase(const wchar_t* text, int start) const {
  return startsWithIgnoreCase(text, getPosition(start));
}

bool CString::startsWithIgnoreCase(const char*, StringPosition) const {
  raiseNotImplemented(L"startsWithIgnoreCase");
}

bool CString::startsWithIgnoreCase(const char* text, int start) const {
  return startsWithIgnoreCase(text, getPosition(start));
}

bool CString::startsWithIgnoreCase(const IString*, StringPosition) const {
  raiseNotImplemented(L"startsWithIgnoreCase");
}

bool CString::startsWithIgnoreCase(const IString* text, int start) const {
  return startsWithIgnoreCase(text, getPosition(start));
}

bool CString::endsWith(const wchar_t*) const {
  raiseNotImplemented(L"endsWith");
}

bool CString::endsWith(const char*) const {
  raiseNotImplemented(L"endsWith");
}

bool CString::endsWith(const IString*) const {
  raiseNotImplemented(L"endsWith");
}

bool CString::endsWithIgnoreCase(const wchar_t*) const {
  raiseNotImplemented(L"endsWithIgnoreCase");
}

bool CString::endsWithIgnoreCase(const char*) const {
  raiseNotImplemented(L"endsWithIgnoreCase");
}

bool CString::endsWithIgnoreCase(const IString*) const {
  raiseNotImplemented(L"endsWithIgnoreCase");
}

}  // namespace quon
