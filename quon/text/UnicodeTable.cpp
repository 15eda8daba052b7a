#include "quon/text/UnicodeTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "quon/text/PackedUnicodeTable.h"

namespace quon {
namespace {

constexpr int kCategoryBlockSize = 128;
constexpr int kDeltaBlockSize = 512;
// Bounds that keep every size below computable in an int; no real table
// comes near them (block numbers are single bytes, code points end at
// U+10FFFF).
constexpr int kMaxCodePointCount = 0x110000;
constexpr int kMaxBlockCount = 256;

// Unpacks |packed| into exactly |count| elements of sizeof(T) bytes; null
// when a run is cut off or does not fit, or the output is not exactly full
// when the bytes end.
template <class T>
std::unique_ptr<T[]> unpack(const PackedArray& packed, int count) {
  constexpr int kSize = sizeof(T);
  if (packed.length < 0 || (packed.length > 0 && !packed.bytes)) return nullptr;
  std::unique_ptr<T[]> out(new T[count]());
  const unsigned char* p = packed.bytes;
  const unsigned char* const end = p + packed.length;
  int filled = 0;
  while (p < end) {
    int run = 1;
    if (*p >= 0xC0) {
      run = (*p++ & 0x3F) + 1;
    } else if (*p >= 0x80) {
      if (end - p < 2) return nullptr;
      run = ((p[0] & 0x3F) << 8 | p[1]) + 65;
      p += 2;
    }
    if (end - p < kSize || run > count - filled) return nullptr;
    unsigned value = 0;
    for (int i = 0; i < kSize; ++i) value = value << 8 | *p++;
    std::fill_n(out.get() + filled, run, static_cast<T>(value));
    filled += run;
  }
  if (filled != count) return nullptr;
  return out;
}

// Turns block numbers into pointers to blocks of |blockSize| elements; null
// when a number has no block.
template <class T>
std::unique_ptr<const T* []> resolve(const unsigned char* numbers, int entries, const T* blocks,
                                     int blockCount, int blockSize) {
  std::unique_ptr<const T*[]> index(new const T*[entries]);
  for (int i = 0; i < entries; ++i) {
    if (numbers[i] >= blockCount) return nullptr;
    index[i] = blocks + numbers[i] * blockSize;
  }
  return index;
}

int blocksFor(int count, int blockSize) {
  return (count + blockSize - 1) / blockSize;
}

}  // namespace

UnicodeTable::UnicodeTable() : count_(0) {}

UnicodeTable::~UnicodeTable() = default;

const UnicodeTable& UnicodeTable::instance() {
  // Mend: built by the first caller, not by a static initialiser of this
  // file as the plain start-up order has it; static constructors run in an
  // order this file cannot choose, and a string constant built before the
  // table would see identity mappings. Never destroyed, for the same reason
  // at exit.
  static const UnicodeTable* const table = [] {
    UnicodeTable* t = new UnicodeTable;
    t->buildOrAbort(kPackedUnicodeTable);
    return t;
  }();
  return *table;
}

bool UnicodeTable::build(const PackedUnicodeTable& packed) {
  clear();
  const int count = packed.codePointCount;
  const int categoryBlockCount = packed.categoryBlockCount;
  const int deltaBlockCount = packed.deltaBlockCount;
  if (count < 0 || count > kMaxCodePointCount || categoryBlockCount < 0 ||
      categoryBlockCount > kMaxBlockCount || deltaBlockCount < 0 ||
      deltaBlockCount > kMaxBlockCount)
    return false;

  auto categoryBlocks =
      unpack<unsigned char>(packed.categoryBlocks, categoryBlockCount * kCategoryBlockSize);
  auto deltaBlocks = unpack<std::int16_t>(packed.deltaBlocks, deltaBlockCount * kDeltaBlockSize);
  const int categoryEntries = blocksFor(count, kCategoryBlockSize);
  const int deltaEntries = blocksFor(count, kDeltaBlockSize);
  auto categoryNumbers = unpack<unsigned char>(packed.categoryIndex, categoryEntries);
  auto lowerNumbers = unpack<unsigned char>(packed.lowerIndex, deltaEntries);
  auto upperNumbers = unpack<unsigned char>(packed.upperIndex, deltaEntries);
  auto titleNumbers = unpack<unsigned char>(packed.titleIndex, deltaEntries);
  if (!categoryBlocks || !deltaBlocks || !categoryNumbers || !lowerNumbers || !upperNumbers ||
      !titleNumbers)
    return false;

  // Deltas are carried in 15 bits; bit 14 is the sign.
  for (int i = 0; i < deltaBlockCount * kDeltaBlockSize; ++i) {
    const int d = deltaBlocks[i];
    deltaBlocks[i] = static_cast<std::int16_t>((d & 0x3FFF) - (d & 0x4000));
  }

  auto categoryIndex =
      resolve<unsigned char>(categoryNumbers.get(), categoryEntries, categoryBlocks.get(),
                             categoryBlockCount, kCategoryBlockSize);
  auto lowerIndex = resolve<std::int16_t>(lowerNumbers.get(), deltaEntries, deltaBlocks.get(),
                                          deltaBlockCount, kDeltaBlockSize);
  auto upperIndex = resolve<std::int16_t>(upperNumbers.get(), deltaEntries, deltaBlocks.get(),
                                          deltaBlockCount, kDeltaBlockSize);
  auto titleIndex = resolve<std::int16_t>(titleNumbers.get(), deltaEntries, deltaBlocks.get(),
                                          deltaBlockCount, kDeltaBlockSize);
  if (!categoryIndex || !lowerIndex || !upperIndex || !titleIndex) return false;

  categoryBlocks_ = std::move(categoryBlocks);
  categoryIndex_ = std::move(categoryIndex);
  deltaBlocks_ = std::move(deltaBlocks);
  lowerIndex_ = std::move(lowerIndex);
  upperIndex_ = std::move(upperIndex);
  titleIndex_ = std::move(titleIndex);
  count_ = count;
  return true;
}

void UnicodeTable::buildOrAbort(const PackedUnicodeTable& packed) {
  if (build(packed)) return;
  std::fputs(
      "quon: the built-in Unicode case table does not unpack; "
      "the program was built with broken table data\n",
      stderr);
  std::fflush(stderr);
  std::abort();
}

void UnicodeTable::clear() {
  count_ = 0;
  categoryBlocks_.reset();
  categoryIndex_.reset();
  deltaBlocks_.reset();
  lowerIndex_.reset();
  upperIndex_.reset();
  titleIndex_.reset();
}

}  // namespace quon
