#include "quon/core/memory/CMemoryBlock.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "quon/core/Check.h"

namespace quon {

P<CMemoryBlock> CMemoryBlock::create(int size) {
  return P<CMemoryBlock>::adopt(new CMemoryBlock(size));
}

P<CMemoryBlock> CMemoryBlock::borrow(void* data, int size, P<IBase> owner) {
  // The new block has no buffer yet, so overwriting its fields loses none.
  P<CMemoryBlock> block = P<CMemoryBlock>::adopt(new CMemoryBlock);
  block->data_ = static_cast<unsigned char*>(data);
  block->capacity_ = size;
  block->size_ = size;
  block->owner_ = std::move(owner);
  block->owned_ = false;
  return block;
}

CMemoryBlock::CMemoryBlock(int size, const void* data) : owned_(true) {
  if (size == 0) return;
  setSize(size);
  if (data) std::memcpy(data_, data, static_cast<std::size_t>(size));
}

CMemoryBlock::~CMemoryBlock() {
  if (owned_) ::operator delete(data_);
}

void CMemoryBlock::reallocate(int capacity) {
  capacity = std::max(capacity, 0);
  unsigned char* fresh =
      capacity > 0 ? static_cast<unsigned char*>(::operator new(static_cast<std::size_t>(capacity)))
                   : nullptr;
  int kept = std::min(size_, capacity);
  if (kept > 0) std::memcpy(fresh, data_, static_cast<std::size_t>(kept));
  if (owned_) ::operator delete(data_);
  data_ = fresh;
  capacity_ = capacity;
  size_ = kept;
  owned_ = true;
  owner_ = nullptr;
}

void CMemoryBlock::makeOwned() {
  if (!owned_) reallocate(capacity_);
}

void CMemoryBlock::handOverBuffer(P<IBase> keeper) noexcept {
  QUON_DCHECK(owned_ && size_ > 0);
  owned_ = false;
  owner_ = std::move(keeper);
  capacity_ = size_;
}

}  // namespace quon
