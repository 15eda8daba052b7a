#ifndef QUON_TEXT_PACKEDUNICODETABLE_H
#define QUON_TEXT_PACKEDUNICODETABLE_H

namespace quon {

// One run-length-packed array: |length| bytes at |bytes|. The bytes are a
// sequence of runs, each a prefix and then one element (1 or 2 bytes, high
// byte first) that the run repeats:
//   0x00-0x7F             no prefix; a run of 1 whose element starts here
//   0xC0-0xFF             run of (byte & 0x3F) + 1, element follows
//   0x80-0xBF, then L     run of ((byte & 0x3F) << 8 | L) + 65, element follows
struct PackedArray {
  const unsigned char* bytes;
  int length;
};

// The constant form of a UnicodeTable. The category and delta blocks are the
// distinct blocks of 128 category bytes and 512 case deltas; the indexes
// hold one block number per 128 (categories) or 512 (deltas) code points.
// Deltas are carried as their low 15 bits.
struct PackedUnicodeTable {
  int codePointCount;
  PackedArray categoryIndex;
  PackedArray categoryBlocks;
  PackedArray lowerIndex;
  PackedArray upperIndex;
  PackedArray titleIndex;
  PackedArray deltaBlocks;
  int categoryBlockCount;
  int deltaBlockCount;
};

// Unicode 4.0.0, written by tools/make_unicode_table.py into
// UnicodeTableData.cpp. Constant-initialised: usable from any static
// initialiser.
extern const PackedUnicodeTable kPackedUnicodeTable;

}  // namespace quon

#endif  // QUON_TEXT_PACKEDUNICODETABLE_H
