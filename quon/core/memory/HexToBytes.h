#ifndef QUON_CORE_MEMORY_HEXTOBYTES_H
#define QUON_CORE_MEMORY_HEXTOBYTES_H

#include "quon/core/memory/IMemoryBlock.h"
#include "quon/text/String.h"

namespace quon {

// Decodes the hexadecimal digit pairs of |text| into |block| from |offset|
// on. The block's size becomes offset + length / 2 before any digit is
// read; a last unpaired digit is ignored. A pair with any other code point
// raises CParseError ("Error parsing hex data."), and the bytes before it
// stay written.
//
//   hexToBytes(String("0aFf"), block, 0);  // block holds 0A FF
void hexToBytes(const String& text, IMemoryBlock* block, int offset);

}  // namespace quon

#endif  // QUON_CORE_MEMORY_HEXTOBYTES_H
