/*
 * Turns code point counts into the byte sizes CString takes: 3 code points become 12 bytes, while
 * -1 must pass through unmultiplied.
 */
#include "quon/text/CUTF32String.h"

#include "quon/text/Encodings.h"

namespace quon {

CUTF32String::CUTF32String(const unsigned int* text, int length, int mode)
    : CString(text, length == -1 ? -1 : 4 * length, length, length == -1, getUTF32Encoding().get(),
              mode) {}

CUTF32String::CUTF32String(const unsigned int* text) : CUTF32String(text, -1, kCopy) {}

CUTF32String::CUTF32String(const BlockText& text) : CString(text, getUTF32Encoding().get()) {}

}  // namespace quon
