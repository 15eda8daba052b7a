// Building, trimming, replacing and case conversion of CString. Each raises
// CMethodNotImplementedError until it is written.
#include "quon/text/CString.h"

namespace quon {

P<IString> CString::append(const wchar_t*) const {
  raiseNotImplemented(L"append");
}

P<IString> CString::append(const char*) const {
  raiseNotImplemented(L"append");
}

P<IString> CString::append(const IString*) const {
  raiseNotImplemented(L"append");
}

P<IString> CString::prepend(const wchar_t*) const {
  raiseNotImplemented(L"prepend");
}

P<IString> CString::prepend(const char*) const {
  raiseNotImplemented(L"prepend");
}

P<IString> CString::prepend(const IString*) const {
  raiseNotImplemented(L"prepend");
}

P<IString> CString::replaceRange(StringPosition, int, const wchar_t*) const {
  raiseNotImplemented(L"replaceRange");
}

P<IString> CString::replaceRange(int start, int count, const wchar_t* text) const {
  return replaceRange(getPosition(start), count, text);
}

P<IString> CString::replaceRange(StringPosition, int, const char*) const {
  raiseNotImplemented(L"replaceRange");
}

P<IString> CString::replaceRange(int start, int count, const char* text) const {
  return replaceRange(getPosition(start), count, text);
}

P<IString> CString::replaceRange(StringPosition, int, const IString*) const {
  raiseNotImplemented(L"replaceRange");
}

P<IString> CString::replaceRange(int start, int count, const IString* text) const {
  return replaceRange(getPosition(start), count, text);
}

P<IString> CString::trim(unsigned int) const {
  raiseNotImplemented(L"trim");
}

P<IString> CString::trimIgnoreCase(unsigned int) const {
  raiseNotImplemented(L"trimIgnoreCase");
}

P<IString> CString::trimStart(unsigned int) const {
  raiseNotImplemented(L"trimStart");
}

P<IString> CString::trimStartIgnoreCase(unsigned int) const {
  raiseNotImplemented(L"trimStartIgnoreCase");
}

P<IString> CString::trimEnd(unsigned int) const {
  raiseNotImplemented(L"trimEnd");
}

P<IString> CString::trimEndIgnoreCase(unsigned int) const {
  raiseNotImplemented(L"trimEndIgnoreCase");
}

P<IString> CString::trimAnyOf(WSet&) const {
  raiseNotImplemented(L"trimAnyOf");
}

P<IString> CString::trimAnyOf(CSet&) const {
  raiseNotImplemented(L"trimAnyOf");
}

P<IString> CString::trimAnyOf(USet&) const {
  raiseNotImplemented(L"trimAnyOf");
}

P<IString> CString::trimAnyOfIgnoreCase(WSet&) const {
  raiseNotImplemented(L"trimAnyOfIgnoreCase");
}

P<IString> CString::trimAnyOfIgnoreCase(CSet&) const {
  raiseNotImplemented(L"trimAnyOfIgnoreCase");
}

P<IString> CString::trimAnyOfIgnoreCase(USet&) const {
  raiseNotImplemented(L"trimAnyOfIgnoreCase");
}

P<IString> CString::trimStartAnyOf(WSet&) const {
  raiseNotImplemented(L"trimStartAnyOf");
}

P<IString> CString::trimStartAnyOf(CSet&) const {
  raiseNotImplemented(L"trimStartAnyOf");
}

P<IString> CString::trimStartAnyOf(USet&) const {
  raiseNotImplemented(L"trimStartAnyOf");
}

P<IString> CString::trimStartAnyOfIgnoreCase(WSet&) const {
  raiseNotImplemented(L"trimStartAnyOfIgnoreCase");
}

P<IString> CString::trimStartAnyOfIgnoreCase(CSet&) const {
  raiseNotImplemented(L"trimStartAnyOfIgnoreCase");
}

P<IString> CString::trimStartAnyOfIgnoreCase(USet&) const {
  raiseNotImplemented(L"trimStartAnyOfIgnoreCase");
}

P<IString> CString::trimEndAnyOf(WSet&) const {
  raiseNotImplemented(L"trimEndAnyOf");
}

P<IString> CString::trimEndAnyOf(CSet&) const {
  raiseNotImplemented(L"trimEndAnyOf");
}

P<IString> CString::trimEndAnyOf(USet&) const {
  raiseNotImplemented(L"trimEndAnyOf");
}

P<IString> CString::trimEndAnyOfIgnoreCase(WSet&) const {
  raiseNotImplemented(L"trimEndAnyOfIgnoreCase");
}

P<IString> CString::trimEndAnyOfIgnoreCase(CSet&) const {
  raiseNotImplemented(L"trimEndAnyOfIgnoreCase");
}

P<IString> CString::trimEndAnyOfIgnoreCase(USet&) const {
  raiseNotImplemented(L"trimEndAnyOfIgnoreCase");
}

P<IString> CString::replace(const wchar_t*, const wchar_t*) const {
  raiseNotImplemented(L"replace");
}

P<IString> CString::replace(const char*, const char*) const {
  raiseNotImplemented(L"replace");
}

P<IString> CString::replace(const IString*, const IString*) const {
  raiseNotImplemented(L"replace");
}

P<IString> CString::replace(unsigned int, unsigned int) const {
  raiseNotImplemented(L"replace");
}

P<IString> CString::replaceIgnoreCase(const wchar_t*, const wchar_t*) const {
  raiseNotImplemented(L"replaceIgnoreCase");
}

P<IString> CString::replaceIgnoreCase(const char*, const char*) const {
  raiseNotImplemented(L"replaceIgnoreCase");
}

P<IString> CString::replaceIgnoreCase(const IString*, const IString*) const {
  raiseNotImplemented(L"replaceIgnoreCase");
}

P<IString> CString::replaceIgnoreCase(unsigned int, unsigned int) const {
  raiseNotImplemented(L"replaceIgnoreCase");
}

P<IString> CString::replaceAnyOf(WList&, const wchar_t*) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(CList&, const char*) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(SList&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(WSet&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(CSet&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(USet&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(WSet&, unsigned int) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(CSet&, unsigned int) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOf(USet&, unsigned int) const {
  raiseNotImplemented(L"replaceAnyOf");
}

P<IString> CString::replaceAnyOfIgnoreCase(WList&, const wchar_t*) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(CList&, const char*) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(SList&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(WSet&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(CSet&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(USet&, const IString*) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(WSet&, unsigned int) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(CSet&, unsigned int) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::replaceAnyOfIgnoreCase(USet&, unsigned int) const {
  raiseNotImplemented(L"replaceAnyOfIgnoreCase");
}

P<IString> CString::toLowerCase() const {
  raiseNotImplemented(L"toLowerCase");
}

P<IString> CString::toUpperCase() const {
  raiseNotImplemented(L"toUpperCase");
}

}  // namespace quon
