#ifndef QUON_TEXT_UNICODETABLE_H
#define QUON_TEXT_UNICODETABLE_H

#include <cstdint>
#include <memory>

namespace quon {

struct PackedUnicodeTable;

// Simple lower-, upper- and title-case mappings and general-category codes
// of the code points 0 to getCount() - 1, unpacked from a PackedUnicodeTable.
// Code points outside that range (negative values included) map to
// themselves and have category 0. Lookups are a shift, a mask and two loads;
// a table is read without locking once built.
class UnicodeTable {
 public:
  // An empty table: every mapping is the identity.
  UnicodeTable();
  ~UnicodeTable();
  UnicodeTable(const UnicodeTable&) = delete;
  UnicodeTable& operator=(const UnicodeTable&) = delete;

  // The process-wide Unicode 4.0 table. Unpacked on the first call (safe
  // from any thread and from static initialisers of any file) and kept until
  // the process ends, so exit-time destructors can still use it. Readers in
  // loops keep the reference instead of calling this per code point.
  static const UnicodeTable& instance();

  // Replaces the contents by the unpacking of |packed|. Returns false, and
  // leaves the table empty, when the packed data is malformed: a run that
  // is cut off or overfills its array, an array left short or with bytes
  // over, a block number without a block, or counts out of range.
  bool build(const PackedUnicodeTable& packed);

  // Like build, for data that is part of the program: a failure means the
  // program was built with broken data, so it ends the process with a
  // message rather than leave every case-insensitive operation exact.
  void buildOrAbort(const PackedUnicodeTable& packed);

  // Empties the table.
  void clear();

  // Number of code points covered; 0 while empty.
  int getCount() const { return count_; }

  int mapLower(int c) const { return c + delta(lowerIndex_.get(), c); }
  int mapUpper(int c) const { return c + delta(upperIndex_.get(), c); }
  int mapTitle(int c) const { return c + delta(titleIndex_.get(), c); }

  // General-category code (0x11 for Lu, 0x12 for Ll, ...; 0 for none).
  unsigned char getCategory(int c) const { return covers(c) ? categoryIndex_[c >> 7][c & 127] : 0; }

 private:
  // One unsigned compare stands for 0 <= c < count_, as count_ >= 0.
  bool covers(int c) const { return static_cast<unsigned>(c) < static_cast<unsigned>(count_); }
  int delta(const std::int16_t* const* index, int c) const {
    return covers(c) ? index[c >> 9][c & 511] : 0;
  }

  int count_;
  std::unique_ptr<unsigned char[]> categoryBlocks_;
  std::unique_ptr<const unsigned char*[]> categoryIndex_;
  std::unique_ptr<std::int16_t[]> deltaBlocks_;
  std::unique_ptr<const std::int16_t*[]> lowerIndex_;
  std::unique_ptr<const std::int16_t*[]> upperIndex_;
  std::unique_ptr<const std::int16_t*[]> titleIndex_;
};

}  // namespace quon

#endif  // QUON_TEXT_UNICODETABLE_H
