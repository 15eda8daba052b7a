/*
 * Binds CString to UTF-16. Sizes are in bytes, not units: three wchar_t units need a byteLength of
 * 6, and -1 there marks the text zero-terminated.
 */
#include "quon/text/CWCharString.h"

#include "quon/text/Encodings.h"

namespace quon {

CWCharString::CWCharString(const wchar_t* text, int byteLength, int length, int mode)
    : CString(text, byteLength, length, byteLength == -1, getUTF16Encoding().get(), mode) {}

CWCharString::CWCharString(const wchar_t* text) : CWCharString(text, -1, -1, kCopy) {}

CWCharString::CWCharString(const IString* other) : CString(*other, getUTF16Encoding().get()) {}

CWCharString::CWCharString(const BlockText& text) : CString(text, getUTF16Encoding().get()) {}

}  // namespace quon
