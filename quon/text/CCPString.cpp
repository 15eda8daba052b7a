/*
 * Each constructor hands CString the code-page encoding; the one from bytes has CString measure,
 * count and copy them.
 */
#include "quon/text/CCPString.h"

#include "quon/text/Encodings.h"

namespace quon {

CCPString::CCPString(const IString* other) : CString(*other, getCPEncoding().get()) {}

CCPString::CCPString(const unsigned char* text)
    : CString(text, -1, -1, true, getCPEncoding().get(), kCopy) {}

CCPString::CCPString(const BlockText& text) : CString(text, getCPEncoding().get()) {}

}  // namespace quon
