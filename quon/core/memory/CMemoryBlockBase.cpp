#include "quon/core/memory/CMemoryBlockBase.h"

#include <cstring>
#include <memory>

#include "quon/core/Check.h"
#include "quon/core/stream/IDataInStream.h"
#include "quon/core/stream/IDataOutStream.h"

namespace quon {

void CMemoryBlockBase::ensureCapacity(int n) {
  if (capacity_ < n) reallocate(n);
}

void CMemoryBlockBase::setSize(int n) {
  QUON_DCHECK(n >= 0);
  ensureCapacity(n);
  size_ = n;
}

void CMemoryBlockBase::fill(unsigned char value) {
  makeOwned();
  if (size_ > 0) std::memset(data_, value, static_cast<std::size_t>(size_));
}

void CMemoryBlockBase::copyIn(int at, const void* data, int n) {
  QUON_DCHECK(at >= 0 && n >= 0);
  const unsigned char* source = static_cast<const unsigned char*>(data);
  // Mend: growing frees the old buffer (a pooled block hands it back to its
  // pool, where another thread may take it), and the plain grow-then-copy
  // would read a source inside it from freed memory: it is copied out
  // first.
  std::unique_ptr<unsigned char[]> saved;
  // Appending a block of size 6 and capacity 8 to itself needs 6 + 6 = 12 bytes, so its bytes are
  // saved before the growth.
  if (at + n > capacity_ && data_ && source >= data_ && source < data_ + capacity_) {
    saved.reset(new unsigned char[static_cast<std::size_t>(n)]);
    std::memcpy(saved.get(), source, static_cast<std::size_t>(n));
    source = saved.get();
  }
  ensureCapacity(at + n);
  // Without growth the source may still overlap the target, hence memmove; the test on n keeps a
  // null pointer out of it.
  if (n > 0) std::memmove(data_ + at, source, static_cast<std::size_t>(n));
}

void CMemoryBlockBase::set(const void* data, int n) {
  copyIn(0, data, n);
  size_ = n;
}

void CMemoryBlockBase::append(const void* data, int n) {
  int end = size_;
  copyIn(end, data, n);
  size_ = end + n;
}

int CMemoryBlockBase::compare(const IMemoryBlock* other) const {
  int otherSize = other->getSize();
  // Length decides before content, so this is not dictionary order: "b" against "aa" gives 1 - 2 =
  // -1.
  if (size_ != otherSize) return size_ - otherSize;
  if (size_ == 0) return 0;
  int order = std::memcmp(data_, other->getData(), static_cast<std::size_t>(size_));
  // memcmp promises only a sign, so the result is reduced to -1, 0 or 1.
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool CMemoryBlockBase::startsWith(const IMemoryBlock* other) const {
  int otherSize = other->getSize();
  if (size_ < otherSize) return false;
  return otherSize == 0 ||
         std::memcmp(data_, other->getData(), static_cast<std::size_t>(otherSize)) == 0;
}

void CMemoryBlockBase::removeRange(int offset, int n) {
  QUON_DCHECK(offset >= 0 && n >= 0 && offset + n <= size_);
  makeOwned();
  // Size 10, offset 2, n 3: the 5 bytes from 5 on move down to 2, and the size becomes 7.
  int tail = size_ - offset - n;
  if (tail > 0) std::memmove(data_ + offset, data_ + offset + n, static_cast<std::size_t>(tail));
  size_ -= n;
}

void CMemoryBlockBase::serialize(IDataOutStream* out) const {
  out->writeInt32(size_);
  out->write(data_, size_);
}

bool CMemoryBlockBase::deserialize(IDataInStream* in) {
  std::int32_t size = in->readInt32();
  // Tested before setSize, so a refused size leaves the block as it was.
  if (size < 0) return false;
  setSize(size);
  in->readExact(data_, size);
  return true;
}

}  // namespace quon
