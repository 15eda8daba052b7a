#include "quon/core/memory/CCachedMemoryBlock.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "quon/core/Cast.h"
#include "quon/core/memory/CMemoryManager.h"

namespace quon {
namespace {

// The head of a block's allocation; the block follows it, the block's first
// buffer follows the block.
struct Allocation {
  internal::CInterlockedStack::Node link;  // while the block waits in its pool
  std::atomic<int> parts;                  // the block and the buffer, those still in use
};

constexpr std::size_t roundUp(std::size_t n, std::size_t step) {
  return (n + step - 1) / step * step;
}

// The buffer is aligned as one of its own would be.
constexpr std::size_t kBlockOffset = roundUp(sizeof(Allocation), alignof(CCachedMemoryBlock));
constexpr std::size_t kBufferOffset =
    roundUp(kBlockOffset + sizeof(CCachedMemoryBlock), __STDCPP_DEFAULT_NEW_ALIGNMENT__);

Allocation* allocationOfBlock(CCachedMemoryBlock* block) {
  return reinterpret_cast<Allocation*>(reinterpret_cast<unsigned char*>(block) - kBlockOffset);
}

Allocation* allocationOfBuffer(unsigned char* buffer) {
  return reinterpret_cast<Allocation*>(buffer - kBufferOffset);
}

// One part of |allocation| is gone; the last one frees it.
void dropPart(Allocation* allocation) {
  if (allocation->parts.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  allocation->~Allocation();
  ::operator delete(allocation);
}

}  // namespace

CCachedMemoryBlock* CCachedMemoryBlock::make(P<CMemoryManager> manager, int size, int sizeClass) {
  const std::size_t capacity = std::size_t{2} << sizeClass;
  unsigned char* memory = static_cast<unsigned char*>(::operator new(kBufferOffset + capacity));
  new (memory) Allocation{{nullptr}, {2}};
  return new (memory + kBlockOffset)
      CCachedMemoryBlock(std::move(manager), size, sizeClass, memory + kBufferOffset);
}

CCachedMemoryBlock::CCachedMemoryBlock(P<CMemoryManager> manager, int size, int sizeClass,
                                       unsigned char* data) noexcept
    : sizeClass_(sizeClass), manager_(std::move(manager)) {
  capacity_ = 2 << sizeClass;
  data_ = data;
  size_ = size;
}

CCachedMemoryBlock::~CCachedMemoryBlock() {}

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

void CCachedMemoryBlock::destroy() {
  Allocation* own = allocationOfBlock(this);
  unsigned char* buffer = data_;
  this->~CCachedMemoryBlock();
  dropPart(allocationOfBuffer(buffer));
  dropPart(own);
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

internal::CInterlockedStack::Node* CCachedMemoryBlock::freeLink() {
  return &allocationOfBlock(this)->link;
}

CCachedMemoryBlock* CCachedMemoryBlock::ofFreeLink(internal::CInterlockedStack::Node* link) {
  // The link opens the allocation.
  return reinterpret_cast<CCachedMemoryBlock*>(reinterpret_cast<unsigned char*>(link) +
                                               kBlockOffset);
}

}  // namespace quon
