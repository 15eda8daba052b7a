/*
 * Forwards to CString's narrow-text constructor, which sets the encoding to Latin-1.
 */
#include "quon/text/CLatin1String.h"

namespace quon {

CLatin1String::CLatin1String(const char* text, int length, int mode)
    : CString(text, length, mode) {}

CLatin1String::CLatin1String(const char* text) : CString(text, -1, COPY) {}

}  // namespace quon
