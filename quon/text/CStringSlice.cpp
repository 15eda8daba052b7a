#include "quon/text/CStringSlice.h"

namespace quon {

CStringSlice::CStringSlice(const void* data, int byteSize, int length, ICharEncoding* encoding,
                           const IString* parent)
    : CString(data, byteSize, length, false, encoding, BORROW), parent_(parent) {}

}  // namespace quon
