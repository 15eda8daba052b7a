#ifndef QUON_CORE_MEMORY_CMEMORYMANAGER_H
#define QUON_CORE_MEMORY_CMEMORYMANAGER_H

#include <atomic>
#include <cstdint>
#include <memory>

#include "quon/core/CInterlockedStack.h"
#include "quon/core/CObject.h"
#include "quon/core/memory/IMemoryManager.h"

namespace quon {

class CCachedMemoryBlock;

// Pools of CCachedMemoryBlock in size classes: class c serves the sizes
// 2^c to 2^(c+1) - 1 with a capacity of 2^(c+1). Each class has a free
// list of its own that threads take from and give back to without a lock;
// new blocks are allocated outside any list. Sizes from 2^classCount up get
// plain CMemoryBlock objects. A handed-out pooled block keeps its manager
// alive, so dropping the manager while blocks are in use is safe.
//
//   P<IMemoryManager> manager =
//       P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount));
//   P<IMemoryBlock> block = manager->getBlock(100);  // capacity 128
class CMemoryManager : public CObject, public virtual IMemoryManager {
 public:
  // The class count of every manager the library makes: sizes 1 to
  // 2^30 - 1 are pooled.
  static constexpr int kLibraryClassCount = 30;

  // |classCount| pools, from 1 to 30.
  explicit CMemoryManager(int classCount);
  // Purges every pool.
  ~CMemoryManager() override;

  P<IMemoryBlock> getBlock(int size) override;
  void purge() override;
  std::uint32_t getCachedSize() override;

 private:
  friend class CCachedMemoryBlock;

  // The last release of |block|, which has this manager: pushes it on the
  // free list of its class.
  void giveBack(CCachedMemoryBlock* block);

  // A cached size above it purges every pool. It stays 0xFFFFFFFF, which
  // the count never exceeds: blocks are not purged automatically.
  const std::uint32_t purgeLimit_;
  std::atomic<std::uint32_t> cachedCount_;
  std::unique_ptr<internal::CInterlockedStack[]> pools_;  // the free lists, one per class
  int classCount_;
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_CMEMORYMANAGER_H
