/*
 * Passes the borrowed range on to CString, with the zero-terminated flag off, and holds its owner
 * for bufferOwner to report.
 */
#include "quon/text/CStringSlice.h"

namespace quon {

CStringSlice::CStringSlice(const void* data, int byteSize, int length, ICharEncoding* encoding,
                           const IString* owner)
    : CString(data, byteSize, length, false, encoding, kBorrow), owner_(owner) {}

const IString* CStringSlice::bufferOwner() const { return owner_.get(); }

}  // namespace quon
