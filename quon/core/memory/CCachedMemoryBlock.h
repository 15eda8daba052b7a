#ifndef QUON_CORE_MEMORY_CCACHEDMEMORYBLOCK_H
#define QUON_CORE_MEMORY_CCACHEDMEMORYBLOCK_H

#include "quon/core/P.h"
#include "quon/core/memory/CMemoryBlockBase.h"

namespace quon {

class CMemoryManager;

// A block of a CMemoryManager pool: its buffer has the capacity 2^(c+1) of
// its size class c, and its last release puts it back on the free list of
// its class instead of destroying it (the block then waits there with the
// count 0). A block in use keeps its manager alive. It grows by exchanging
// buffers with a bigger block of its manager, keeping its identity, size
// and bytes; it never shrinks its buffer and always owns it.
class CCachedMemoryBlock : public CMemoryBlockBase {
 public:
  // A block of class |sizeClass| with |size| bytes in use, handed out by
  // |manager|; the bytes are not initialised.
  CCachedMemoryBlock(P<CMemoryManager> manager, int size, int sizeClass);
  ~CCachedMemoryBlock() override;

  // At the last reference: back to the pool while the block has a manager,
  // destroyed otherwise.
  void release() override;

  // Growing beyond the largest class raises CCastError (the manager hands
  // out a plain block there, which cannot trade buffers) and leaves the
  // block as it was. A capacity below the size only lowers the size.
  void reallocate(int capacity) override;
  // Nothing: the buffer is always the block's own.
  void makeOwned() override {}

  // Replaces buffer, capacity and class without touching the bytes.
  virtual void setBuffer(unsigned char* data, int capacity, int sizeClass);

  int getSizeClass() const { return sizeClass_; }

 private:
  friend class CMemoryManager;

  int sizeClass_;
  P<CMemoryManager> manager_;     // set while in use, null while pooled
  CCachedMemoryBlock* nextFree_;  // the free list, guarded by its pool's mutex
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_CCACHEDMEMORYBLOCK_H
