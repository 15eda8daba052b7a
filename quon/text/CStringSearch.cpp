// Searches, tokens and counting of CString. Each raises CMethodNotImplementedError until it is
// written.
#include "quon/text/CString.h"

namespace quon {

StringPosition CString::find(unsigned int, StringPosition) const {
  raiseNotImplemented(L"find");
}

StringPosition CString::find(unsigned int codePoint, int start) const {
  return find(codePoint, getPosition(start));
}

StringPosition CString::find(const wchar_t*, StringPosition) const {
  raiseNotImplemented(L"find");
}

StringPosition CString::find(const wchar_t* text, int start) const {
  return find(text, getPosition(start));
}

StringPosition CString::find(const char*, StringPosition) const {
  raiseNotImplemented(L"find");
}

StringPosition CString::find(const char* text, int start) const {
  return find(text, getPosition(start));
}

StringPosition CString::find(const IString*, StringPosition) const {
  raiseNotImplemented(L"find");
}

StringPosition CString::find(const IString* text, int start) const {
  return find(text, getPosition(start));
}

StringPosition CString::findIgnoreCase(unsigned int, StringPosition) const {
  raiseNotImplemented(L"findIgnoreCase");
}

StringPosition CString::findIgnoreCase(unsigned int codePoint, int start) const {
  return findIgnoreCase(codePoint, getPosition(start));
}

StringPosition CString::findIgnoreCase(const wchar_t*, StringPosition) const {
  raiseNotImplemented(L"findIgnoreCase");
}

StringPosition CString::findIgnoreCase(const wchar_t* text, int start) const {
  return findIgnoreCase(text, getPosition(start));
}

StringPosition CString::findIgnoreCase(const char*, StringPosition) const {
  raiseNotImplemented(L"findIgnoreCase");
}

StringPosition CString::findIgnoreCase(const char* text, int start) const {
  return findIgnoreCase(text, getPosition(start));
}

StringPosition CString::findIgnoreCase(const IString*, StringPosition) const {
  raiseNotImplemented(L"findIgnoreCase");
}

StringPosition CString::findIgnoreCase(const IString* text, int start) const {
  return findIgnoreCase(text, getPosition(start));
}

StringPosition CString::findAnyOf(WList&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOf");
}

StringPosition CString::findAnyOf(WList& texts, int start, int* matched) const {
  return findAnyOf(texts, getPosition(start), matched);
}

StringPosition CString::findAnyOf(CList&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOf");
}

StringPosition CString::findAnyOf(CList& texts, int start, int* matched) const {
  return findAnyOf(texts, getPosition(start), matched);
}

StringPosition CString::findAnyOf(SList&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOf");
}

StringPosition CString::findAnyOf(SList& texts, int start, int* matched) const {
  return findAnyOf(texts, getPosition(start), matched);
}

StringPosition CString::findAnyOf(WSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOf");
}

StringPosition CString::findAnyOf(WSet& set, int start, int* matched) const {
  return findAnyOf(set, getPosition(start), matched);
}

StringPosition CString::findAnyOf(CSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOf");
}

StringPosition CString::findAnyOf(CSet& set, int start, int* matched) const {
  return findAnyOf(set, getPosition(start), matched);
}

StringPosition CString::findAnyOf(USet&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOf");
}

StringPosition CString::findAnyOf(USet& set, int start, int* matched) const {
  return findAnyOf(set, getPosition(start), matched);
}

StringPosition CString::findAnyOfIgnoreCase(WList&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOfIgnoreCase");
}

StringPosition CString::findAnyOfIgnoreCase(WList& texts, int start, int* matched) const {
  return findAnyOfIgnoreCase(texts, getPosition(start), matched);
}

StringPosition CString::findAnyOfIgnoreCase(CList&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOfIgnoreCase");
}

StringPosition CString::findAnyOfIgnoreCase(CList& texts, int start, int* matched) const {
  return findAnyOfIgnoreCase(texts, getPosition(start), matched);
}

StringPosition CString::findAnyOfIgnoreCase(SList&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOfIgnoreCase");
}

StringPosition CString::findAnyOfIgnoreCase(SList& texts, int start, int* matched) const {
  return findAnyOfIgnoreCase(texts, getPosition(start), matched);
}

StringPosition CString::findAnyOfIgnoreCase(WSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOfIgnoreCase");
}

StringPosition CString::findAnyOfIgnoreCase(WSet& set, int start, int* matched) const {
  return findAnyOfIgnoreCase(set, getPosition(start), matched);
}

StringPosition CString::findAnyOfIgnoreCase(CSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOfIgnoreCase");
}

StringPosition CString::findAnyOfIgnoreCase(CSet& set, int start, int* matched) const {
  return findAnyOfIgnoreCase(set, getPosition(start), matched);
}

StringPosition CString::findAnyOfIgnoreCase(USet&, StringPosition, int*) const {
  raiseNotImplemented(L"findAnyOfIgnoreCase");
}

StringPosition CString::findAnyOfIgnoreCase(USet& set, int start, int* matched) const {
  return findAnyOfIgnoreCase(set, getPosition(start), matched);
}

StringPosition CString::findLast(const wchar_t*, StringPosition) const {
  raiseNotImplemented(L"findLast");
}

StringPosition CString::findLast(const wchar_t* text, int start) const {
  return findLast(text, getPosition(start));
}

StringPosition CString::findLast(const char*, StringPosition) const {
  raiseNotImplemented(L"findLast");
}

StringPosition CString::findLast(const char* text, int start) const {
  return findLast(text, getPosition(start));
}

StringPosition CString::findLast(const IString*, StringPosition) const {
  raiseNotImplemented(L"findLast");
}

StringPosition CString::findLast(const IString* text, int start) const {
  return findLast(text, getPosition(start));
}

StringPosition CString::findLast(unsigned int, StringPosition) const {
  raiseNotImplemented(L"findLast");
}

StringPosition CString::findLast(unsigned int codePoint, int start) const {
  return findLast(codePoint, getPosition(start));
}

StringPosition CString::findLastIgnoreCase(const wchar_t*, StringPosition) const {
  raiseNotImplemented(L"findLastIgnoreCase");
}

StringPosition CString::findLastIgnoreCase(const wchar_t* text, int start) const {
  return findLastIgnoreCase(text, getPosition(start));
}

StringPosition CString::findLastIgnoreCase(const char*, StringPosition) const {
  raiseNotImplemented(L"findLastIgnoreCase");
}

StringPosition CString::findLastIgnoreCase(const char* text, int start) const {
  return findLastIgnoreCase(text, getPosition(start));
}

StringPosition CString::findLastIgnoreCase(const IString*, StringPosition) const {
  raiseNotImplemented(L"findLastIgnoreCase");
}

StringPosition CString::findLastIgnoreCase(const IString* text, int start) const {
  return findLastIgnoreCase(text, getPosition(start));
}

StringPosition CString::findLastIgnoreCase(unsigned int, StringPosition) const {
  raiseNotImplemented(L"findLastIgnoreCase");
}

StringPosition CString::findLastIgnoreCase(unsigned int codePoint, int start) const {
  return findLastIgnoreCase(codePoint, getPosition(start));
}

StringPosition CString::findLastAnyOf(WList&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOf");
}

StringPosition CString::findLastAnyOf(WList& texts, int start, int* matched) const {
  return findLastAnyOf(texts, getPosition(start), matched);
}

StringPosition CString::findLastAnyOf(CList&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOf");
}

StringPosition CString::findLastAnyOf(CList& texts, int start, int* matched) const {
  return findLastAnyOf(texts, getPosition(start), matched);
}

StringPosition CString::findLastAnyOf(SList&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOf");
}

StringPosition CString::findLastAnyOf(SList& texts, int start, int* matched) const {
  return findLastAnyOf(texts, getPosition(start), matched);
}

StringPosition CString::findLastAnyOf(WSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOf");
}

StringPosition CString::findLastAnyOf(WSet& set, int start, int* matched) const {
  return findLastAnyOf(set, getPosition(start), matched);
}

StringPosition CString::findLastAnyOf(CSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOf");
}

StringPosition CString::findLastAnyOf(CSet& set, int start, int* matched) const {
  return findLastAnyOf(set, getPosition(start), matched);
}

StringPosition CString::findLastAnyOf(USet&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOf");
}

StringPosition CString::findLastAnyOf(USet& set, int start, int* matched) const {
  return findLastAnyOf(set, getPosition(start), matched);
}

StringPosition CString::findLastAnyOfIgnoreCase(WList&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOfIgnoreCase");
}

StringPosition CString::findLastAnyOfIgnoreCase(WList& texts, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(texts, getPosition(start), matched);
}

StringPosition CString::findLastAnyOfIgnoreCase(CList&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOfIgnoreCase");
}

StringPosition CString::findLastAnyOfIgnoreCase(CList& texts, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(texts, getPosition(start), matched);
}

StringPosition CString::findLastAnyOfIgnoreCase(SList&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOfIgnoreCase");
}

StringPosition CString::findLastAnyOfIgnoreCase(SList& texts, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(texts, getPosition(start), matched);
}

StringPosition CString::findLastAnyOfIgnoreCase(WSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOfIgnoreCase");
}

StringPosition CString::findLastAnyOfIgnoreCase(WSet& set, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(set, getPosition(start), matched);
}

StringPosition CString::findLastAnyOfIgnoreCase(CSet&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOfIgnoreCase");
}

StringPosition CString::findLastAnyOfIgnoreCase(CSet& set, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(set, getPosition(start), matched);
}

StringPosition CString::findLastAnyOfIgnoreCase(USet&, StringPosition, int*) const {
  raiseNotImplemented(L"findLastAnyOfIgnoreCase");
}

StringPosition CString::findLastAnyOfIgnoreCase(USet& set, int start, int* matched) const {
  return findLastAnyOfIgnoreCase(set, getPosition(start), matched);
}

P<IString> CString::nextToken(StringPosition&, const wchar_t*) const {
  raiseNotImplemented(L"nextToken");
}

P<IString> CString::nextToken(StringPosition&, const char*) const {
  raiseNotImplemented(L"nextToken");
}

P<IString> CString::nextToken(StringPosition&, const IString*) const {
  raiseNotImplemented(L"nextToken");
}

P<IString> CString::nextToken(StringPosition&, unsigned int) const {
  raiseNotImplemented(L"nextToken");
}

P<IString> CString::nextTokenIgnoreCase(StringPosition&, const wchar_t*) const {
  raiseNotImplemented(L"nextTokenIgnoreCase");
}

P<IString> CString::nextTokenIgnoreCase(StringPosition&, const char*) const {
  raiseNotImplemented(L"nextTokenIgnoreCase");
}

P<IString> CString::nextTokenIgnoreCase(StringPosition&, const IString*) const {
  raiseNotImplemented(L"nextTokenIgnoreCase");
}

P<IString> CString::nextTokenIgnoreCase(StringPosition&, unsigned int) const {
  raiseNotImplemented(L"nextTokenIgnoreCase");
}

P<IString> CString::nextTokenAnyOf(StringPosition&, WList&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOf");
}

P<IString> CString::nextTokenAnyOf(StringPosition&, CList&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOf");
}

P<IString> CString::nextTokenAnyOf(StringPosition&, SList&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOf");
}

P<IString> CString::nextTokenAnyOf(StringPosition&, WSet&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOf");
}

P<IString> CString::nextTokenAnyOf(StringPosition&, CSet&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOf");
}

P<IString> CString::nextTokenAnyOf(StringPosition&, USet&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOf");
}

P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition&, WList&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOfIgnoreCase");
}

P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition&, CList&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOfIgnoreCase");
}

P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition&, SList&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOfIgnoreCase");
}

P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition&, WSet&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOfIgnoreCase");
}

P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition&, CSet&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOfIgnoreCase");
}

P<IString> CString::nextTokenAnyOfIgnoreCase(StringPosition&, USet&, int*) const {
  raiseNotImplemented(L"nextTokenAnyOfIgnoreCase");
}

int CString::count(const wchar_t*) const {
  raiseNotImplemented(L"count");
}

int CString::count(const char*) const {
  raiseNotImplemented(L"count");
}

int CString::count(const IString*) const {
  raiseNotImplemented(L"count");
}

int CString::count(unsigned int) const {
  raiseNotImplemented(L"count");
}

int CString::countIgnoreCase(const wchar_t*) const {
  raiseNotImplemented(L"countIgnoreCase");
}

int CString::countIgnoreCase(const char*) const {
  raiseNotImplemented(L"countIgnoreCase");
}

int CString::countIgnoreCase(const IString*) const {
  raiseNotImplemented(L"countIgnoreCase");
}

int CString::countIgnoreCase(unsigned int) const {
  raiseNotImplemented(L"countIgnoreCase");
}

int CString::countAnyOf(WList&) const {
  raiseNotImplemented(L"countAnyOf");
}

int CString::countAnyOf(CList&) const {
  raiseNotImplemented(L"countAnyOf");
}

int CString::countAnyOf(SList&) const {
  raiseNotImplemented(L"countAnyOf");
}

int CString::countAnyOf(WSet&) const {
  raiseNotImplemented(L"countAnyOf");
}

int CString::countAnyOf(CSet&) const {
  raiseNotImplemented(L"countAnyOf");
}

int CString::countAnyOf(USet&) const {
  raiseNotImplemented(L"countAnyOf");
}

int CString::countAnyOfIgnoreCase(WList&) const {
  raiseNotImplemented(L"countAnyOfIgnoreCase");
}

int CString::countAnyOfIgnoreCase(CList&) const {
  raiseNotImplemented(L"countAnyOfIgnoreCase");
}

int CString::countAnyOfIgnoreCase(SList&) const {
  raiseNotImplemented(L"countAnyOfIgnoreCase");
}

int CString::countAnyOfIgnoreCase(WSet&) const {
  raiseNotImplemented(L"countAnyOfIgnoreCase");
}

int CString::countAnyOfIgnoreCase(CSet&) const {
  raiseNotImplemented(L"countAnyOfIgnoreCase");
}

int CString::countAnyOfIgnoreCase(USet&) const {
  raiseNotImplemented(L"countAnyOfIgnoreCase");
}

}  // namespace quon
