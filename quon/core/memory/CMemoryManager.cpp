#include "quon/core/memory/CMemoryManager.h"

#include "quon/core/Check.h"
#include "quon/core/memory/CCachedMemoryBlock.h"
#include "quon/core/memory/CMemoryBlock.h"

namespace quon {

namespace {

// floor(log2 size): 1 gives 0, 2 and 3 give 1, 100 gives 6.
int sizeClassOf(int size) { return 31 - __builtin_clz(static_cast<unsigned>(size)); }

std::uint32_t classWeight(int sizeClass) { return std::uint32_t{1} << sizeClass; }

}  // namespace

CMemoryManager::CMemoryManager(int classCount)
    : purgeLimit_(0xFFFFFFFFu),
      cachedCount_(0),
      pools_(new internal::CInterlockedStack[static_cast<std::size_t>(classCount)]),
      classCount_(classCount) {
  QUON_DCHECK(classCount >= 1 && classCount <= kLibraryClassCount);
}

CMemoryManager::~CMemoryManager() { purge(); }

P<IMemoryBlock> CMemoryManager::getBlock(int size) {
  QUON_DCHECK(size >= 1);
  int sizeClass = sizeClassOf(size);
  if (sizeClass >= classCount_) return P<IMemoryBlock>::adopt(new CMemoryBlock(size));
  internal::CInterlockedStack::Node* link = pools_[sizeClass].pop();
  if (!link) {
    return P<IMemoryBlock>::adopt(
        CCachedMemoryBlock::make(P<CMemoryManager>(this), size, sizeClass));
  }
  CCachedMemoryBlock* reused = CCachedMemoryBlock::ofFreeLink(link);
  cachedCount_.fetch_sub(classWeight(sizeClass), std::memory_order_relaxed);
  reused->size_ = size;
  reused->manager_ = this;
  // A pooled block waits with the count 0; it is this pointer's from now on.
  reused->reviveReference();
  return P<IMemoryBlock>::adopt(reused);
}

void CMemoryManager::giveBack(CCachedMemoryBlock* block) {
  int sizeClass = block->sizeClass_;
  pools_[sizeClass].push(block->freeLink());
  std::uint32_t cached = cachedCount_.fetch_add(classWeight(sizeClass), std::memory_order_relaxed) +
                         classWeight(sizeClass);
  if (cached > purgeLimit_) purge();
}

void CMemoryManager::purge() {
  for (int sizeClass = 0; sizeClass < classCount_; ++sizeClass) {
    std::uint32_t freed = 0;
    for (internal::CInterlockedStack::Node* link = pools_[sizeClass].popAll(); link;) {
      CCachedMemoryBlock* block = CCachedMemoryBlock::ofFreeLink(link);
      link = link->next;
      block->destroy();
      ++freed;
    }
    if (freed) cachedCount_.fetch_sub(freed * classWeight(sizeClass), std::memory_order_relaxed);
  }
}

std::uint32_t CMemoryManager::getCachedSize() {
  return cachedCount_.load(std::memory_order_relaxed);
}

}  // namespace quon
