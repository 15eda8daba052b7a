#ifndef QUON_CORE_MEMORY_IMEMORYMANAGER_H
#define QUON_CORE_MEMORY_IMEMORYMANAGER_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/memory/IMemoryBlock.h"

namespace quon {

// Pools of memory blocks in power-of-two size classes.
class IMemoryManager : public virtual IBase {
 public:
  // A block of |size| bytes (at least 1). A block reused from a pool keeps
  // the bytes its last user left.
  virtual P<IMemoryBlock> getBlock(int size) = 0;
  // Frees every pooled block of every class.
  virtual void purge() = 0;
  // The sum of 2^c over the blocks waiting in the pools (c = each block's
  // class, half its capacity). Other threads may change it at any moment.
  virtual std::uint32_t getCachedSize() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_IMEMORYMANAGER_H
