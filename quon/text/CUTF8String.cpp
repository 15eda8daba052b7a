/*
 * Binds CString to UTF-8; a byteLength of -1 marks the text zero-terminated, a length of -1 does
 * not.
 */
#include "quon/text/CUTF8String.h"

#include "quon/text/Encodings.h"

namespace quon {

CUTF8String::CUTF8String(const unsigned char* text, int byteLength, int length, int mode)
    : CString(text, byteLength, length, byteLength == -1, getUTF8Encoding().get(), mode) {}

CUTF8String::CUTF8String(const unsigned char* text) : CUTF8String(text, -1, -1, kCopy) {}

}  // namespace quon
