#ifndef QUON_WIN32_FILEOBJECT_ITEMCHANGES_H
#define QUON_WIN32_FILEOBJECT_ITEMCHANGES_H

#include <cstdint>

namespace quon {

class IURI;

namespace win32 {

// The two changes a file object makes on disk, by URI (not null; the path
// converter's conversion). Failures raise through throwWin32Error with the failing
// call's code and no URI.

// Bit 0 sets or clears FILE_ATTRIBUTE_HIDDEN, bit 1 FILE_ATTRIBUTE_READONLY;
// every other Windows bit stays. Returns the new Windows attribute word.
int setFileAttributesOfURI(const IURI* uri, int attributes);

// Sets the creation time (microseconds since 1900) of a file or a folder;
// the other two times stay.
void setCreationTimeOfURI(const IURI* uri, std::int64_t time);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILEOBJECT_ITEMCHANGES_H
