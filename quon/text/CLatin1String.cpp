/*
 * Each constructor ends in CString with the Latin-1 encoding; a character is one byte, so the
 * adopting one passes |length| for both sizes.
 */
#include "quon/text/CLatin1String.h"

#include "quon/text/Encodings.h"

namespace quon {

CLatin1String::CLatin1String(const char* text, int length, int mode)
    : CString(text, length, mode) {}

CLatin1String::CLatin1String(const char* text) : CString(text, -1, kCopy) {}

CLatin1String::CLatin1String(char* text, int length)
    : CString(text, length, length, true, getLatin1Encoding().get(), kAdopt) {}

CLatin1String::CLatin1String(const BlockText& text) : CString(text, getLatin1Encoding().get()) {}

}  // namespace quon
