#ifndef QUON_TEXT_INTERNAL_WIDELOOPS_H
#define QUON_TEXT_INTERNAL_WIDELOOPS_H

#include <cstdint>

// Scans that read 16 bytes at a time with SSE2, for the hottest loops of the
// text classes. The library is built for the i686 baseline, which lacks
// SSE2, so each scan has its plain loop beside the wide one and goes wide
// only when the processor has SSE2 (asked once). Both give the same answer
// on every input; tests run them on the same tables, forcing the plain
// loops with an OverrideForTesting<ScanLoops>.
//
// Example:
//   int p = findUnitOrSurrogate(units, 0, count, L'#');
//   // units[p] is '#' or a surrogate, or p == count
namespace quon {
namespace internal {

// Which loops the scans take: the wide ones when the processor has SSE2,
// or the plain ones always. What a live OverrideForTesting<ScanLoops> says,
// else kAsTheProcessorAllows.
enum class ScanLoops { kAsTheProcessorAllows, kPlain };

// The first index in [from, count) of a unit that is |target| or a
// surrogate (0xD800-0xDFFF); |count| when there is none.
int findUnitOrSurrogate(const wchar_t* units, int from, int count, wchar_t target);

// The first index in [from, size) of a byte of 0x80 or above; |size| when
// there is none.
int findNonAsciiByte(const unsigned char* bytes, int from, int size);

// Writes bytes [from, size) of |bytes| as UTF-16 units into |out| as far as
// they are ASCII; answers the index of the first byte it did not write
// (0x80 or above), |size| when it wrote them all.
int widenAscii(const unsigned char* bytes, int from, int size, unsigned char* out);

// Bytes [from, size) of |data| are little-endian UTF-16 units (|from| and
// |size| even). Writes them into |out| as bytes as far as they are below
// 0x80; answers the offset of the first unit it did not write, |size| when
// it wrote them all.
int narrowAscii(const unsigned char* data, int from, int size, unsigned char* out);

// Bytes [from, size) of |data| are UTF-8 with |from| at the start of a
// sequence. Answers the first offset at or after |from| up to which they
// are well-formed sequences of one to three bytes for code points that are
// not surrogates (all of the Basic Multilingual Plane but those), and puts
// the number of those code points in |*count|. Stops earlier where any
// other byte is, or where the rest is too short for a block, at |from|
// itself at worst.
int findUtf8BmpRun(const unsigned char* data, int from, int size, int* count);

// Bytes [from, size) of |data| are little-endian UTF-16 units (|from| and
// |size| even). Writes them into |out| as UTF-8 as far as they are not
// surrogates (units of one to three bytes there); answers the offset of the
// first unit it did not write, |size| when it wrote them all, and puts the
// bytes written in |*written|. |out| has |room| bytes, at least as many as
// those units take.
int utf8OfBmpUnits(const unsigned char* data, int from, int size, unsigned char* out, int room,
                   int* written);

// As utf8OfBmpUnits, without writing: adds the bytes those units take in
// UTF-8 to |*bytes|.
int measureUtf8OfBmpUnits(const unsigned char* data, int from, int size, std::int64_t* bytes);

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_WIDELOOPS_H
