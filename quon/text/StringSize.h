#ifndef QUON_TEXT_STRINGSIZE_H
#define QUON_TEXT_STRINGSIZE_H

#include <cstdint>

namespace quon {

// Sizes of built strings. A string's byte size and length, and the buffer
// behind it (the encoded 0 included), are 32-bit signed values. Builders add
// up the sizes of their parts in 64 bits and ask here before they allocate
// or write anything: a result that does not fit raises std::bad_alloc, the
// allocator's own answer to a request it cannot serve. Mend: sizes added
// up in 32 bits, as the plain steps count them, would wrap around into a
// buffer that is too small.
//
//   std::int64_t bytes = std::int64_t{ranges} * insertionBytes + kept;
//   int bufferSize = stringBufferSize(bytes, encoding->getEncodedSize(0));

// The buffer size of |byteSize| bytes followed by |zeroSize| bytes of the
// encoded 0; raises std::bad_alloc when it exceeds the limit: 0x7FFFFFFF,
// or what a live OverrideForTesting<StringBufferLimit> says.
int stringBufferSize(std::int64_t byteSize, int zeroSize);

// A lower limit, for a test that shows the edge without the memory it needs.
struct StringBufferLimit {
  std::int64_t bytes;  // 1 to 0x7FFFFFFF
};

}  // namespace quon

#endif  // QUON_TEXT_STRINGSIZE_H
