/*
 * Hands out six process-wide strings, five of them null and one merely empty, as references to
 * counted pointers. Each getter gives getSingleton its own maker function as a template argument,
 * so the getters that share the type IString still name different singletons.
 */
#include "quon/text/NullStrings.h"

#include "quon/core/Singleton.h"
#include "quon/text/CCPString.h"
#include "quon/text/CLatin1String.h"
#include "quon/text/CUTF32String.h"
#include "quon/text/CUTF8String.h"
#include "quon/text/CWCharString.h"
#include "quon/text/internal/TNullString.h"

namespace quon {

using internal::TNullString;

namespace {

// |S| has to be named beside |U|: the UTF-8 and the CP null string both have unsigned char units
// and differ only in |S|.
template <class U, class S>
P<IString> makeNull() {
  return P<IString>::adopt(new TNullString<U, S>);
}

P<IString> makeEmptyUTF8() {
  // A literal lives as long as the program, so borrowing it suits a string that is never released.
  return P<IString>::adopt(
      new CUTF8String(reinterpret_cast<const unsigned char*>(""), -1, -1, CString::kBorrow));
}

}  // namespace

// The shared null strings are constants that strings built at exit, the error
// about a released service among them, still need: they are never released.

const P<IString>& getNullLatin1String() {
  return getSingleton<IString, &makeNull<char, CLatin1String>, SingletonRelease::kNever>();
}

const P<IString>& getNullWCharString() {
  return getSingleton<IString, &makeNull<wchar_t, CWCharString>, SingletonRelease::kNever>();
}

const P<IString>& getNullUTF8String() {
  return getSingleton<IString, &makeNull<unsigned char, CUTF8String>, SingletonRelease::kNever>();
}

const P<IString>& getNullUTF32String() {
  return getSingleton<IString, &makeNull<unsigned int, CUTF32String>, SingletonRelease::kNever>();
}

const P<IString>& getNullCPString() {
  return getSingleton<IString, &makeNull<unsigned char, CCPString>, SingletonRelease::kNever>();
}

const P<IString>& getEmptyUTF8String() {
  return getSingleton<IString, &makeEmptyUTF8, SingletonRelease::kNever>();
}

}  // namespace quon
