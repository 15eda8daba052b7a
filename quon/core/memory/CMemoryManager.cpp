#include "quon/core/memory/CMemoryManager.h"

#include "quon/core/Check.h"
#include "quon/core/memory/CCachedMemoryBlock.h"
#include "quon/core/memory/CMemoryBlock.h"

namespace quon {

namespace {

// floor(log2 size): 1 gives 0, 2 and 3 give 1, 100 gives 6.
int sizeClassOf(int size) { return 31 - __builtin_clz(static_cast<unsigned>(size)); }

std::uint32_t classWeight(int sizeClass) { return std::uint32_t{1} << sizeClass; }

// Holds a pool's mutex for a scope. Unlike MutexLock it takes no reference:
// the pools live as long as their manager, and the two counting steps would
// be a good part of the cost of a cached take and give-back.
class PoolLock {
 public:
  explicit PoolLock(IMutex* mutex) : mutex_(mutex) { mutex_->lock(); }
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;
  ~PoolLock() { mutex_->unlock(); }

 private:
  IMutex* mutex_;
};

}  // namespace

CMemoryManager::CMemoryManager(int classCount)
    : purgeLimit_(0xFFFFFFFFu),
      cachedCount_(0),
      pools_(new Pool[static_cast<std::size_t>(classCount)]),
      classCount_(classCount) {
  QUON_DCHECK(classCount >= 1 && classCount <= kLibraryClassCount);
}

CMemoryManager::~CMemoryManager() { purge(); }

P<IMemoryBlock> CMemoryManager::getBlock(int size) {
  QUON_DCHECK(size >= 1);
  int sizeClass = sizeClassOf(size);
  if (sizeClass >= classCount_) return P<IMemoryBlock>::adopt(new CMemoryBlock(size));
  Pool& pool = pools_[sizeClass];
  CCachedMemoryBlock* reused;
  {
    PoolLock lock(pool.mutex.get().get());
    reused = pool.head;
    if (reused) {
      pool.head = reused->nextFree_;
      reused->nextFree_ = nullptr;
    }
  }
  if (!reused) {
    return P<IMemoryBlock>::adopt(new CCachedMemoryBlock(P<CMemoryManager>(this), size, sizeClass));
  }
  cachedCount_.fetch_sub(classWeight(sizeClass), std::memory_order_relaxed);
  reused->size_ = size;
  reused->manager_ = this;
  // A pooled block waits with the count 0; this pointer brings it to 1.
  return P<IMemoryBlock>(reused);
}

void CMemoryManager::giveBack(CCachedMemoryBlock* block) {
  int sizeClass = block->sizeClass_;
  {
    Pool& pool = pools_[sizeClass];
    PoolLock lock(pool.mutex.get().get());
    block->nextFree_ = pool.head;
    pool.head = block;
  }
  std::uint32_t cached = cachedCount_.fetch_add(classWeight(sizeClass), std::memory_order_relaxed) +
                         classWeight(sizeClass);
  if (cached > purgeLimit_) purge();
}

void CMemoryManager::purge() {
  for (int sizeClass = 0; sizeClass < classCount_; ++sizeClass) {
    Pool& pool = pools_[sizeClass];
    PoolLock lock(pool.mutex.get().get());
    std::uint32_t freed = 0;
    while (CCachedMemoryBlock* block = pool.head) {
      pool.head = block->nextFree_;
      delete block;
      ++freed;
    }
    if (freed) cachedCount_.fetch_sub(freed * classWeight(sizeClass), std::memory_order_relaxed);
  }
}

std::uint32_t CMemoryManager::getCachedSize() {
  return cachedCount_.load(std::memory_order_relaxed);
}

}  // namespace quon
