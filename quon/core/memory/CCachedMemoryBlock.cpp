#include "quon/core/memory/CCachedMemoryBlock.h"

#include <cstring>
#include <utility>

#include "quon/core/Cast.h"
#include "quon/core/memory/CMemoryManager.h"

namespace quon {

CCachedMemoryBlock::CCachedMemoryBlock(P<CMemoryManager> manager, int size, int sizeClass)
    : sizeClass_(sizeClass), manager_(std::move(manager)), nextFree_(nullptr) {
  capacity_ = 2 << sizeClass;
  data_ = new unsigned char[static_cast<std::size_t>(capacity_)];
  size_ = size;
}

CCachedMemoryBlock::~CCachedMemoryBlock() { delete[] data_; }

void CCachedMemoryBlock::release() {
  if (!dropReference()) return;
  if (!manager_) {
    markDestroying();
    destroy();
    return;
  }
  // The local reference keeps the manager alive while the block goes back;
  // dropping it may destroy the manager and, through its purge, this block.
  P<CMemoryManager> manager = std::move(manager_);
  manager->giveBack(this);
}

void CCachedMemoryBlock::reallocate(int capacity) {
  if (capacity > capacity_) {
    P<IMemoryBlock> taken = manager_->getBlock(capacity);
    CCachedMemoryBlock* bigger = mustCast<CCachedMemoryBlock>(taken.get());
    if (size_ > 0) std::memcpy(bigger->data_, data_, static_cast<std::size_t>(size_));
    unsigned char* oldData = data_;
    int oldCapacity = capacity_;
    int oldClass = sizeClass_;
    setBuffer(bigger->data_, bigger->capacity_, bigger->sizeClass_);
    bigger->setBuffer(oldData, oldCapacity, oldClass);
    bigger->size_ = size_;
    // |taken| carries the old buffer back to the pool of its class.
  }
  if (capacity < size_) size_ = capacity < 0 ? 0 : capacity;
}

void CCachedMemoryBlock::setBuffer(unsigned char* data, int capacity, int sizeClass) {
  data_ = data;
  capacity_ = capacity;
  sizeClass_ = sizeClass;
}

}  // namespace quon
