#ifndef QUON_CORE_MEMORY_CCACHEDMEMORYBLOCK_H
#define QUON_CORE_MEMORY_CCACHEDMEMORYBLOCK_H

#include "quon/core/CInterlockedStack.h"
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
//
// A block is made in one allocation with its buffer behind it. Buffers
// move between blocks when they grow, so that allocation is freed once
// both the block made in it and the buffer made in it are gone.
class CCachedMemoryBlock : public CMemoryBlockBase {
 public:
  // A new block of class |sizeClass| with |size| bytes in use, handed out
  // by |manager|, with the count 1; the bytes are not initialised.
  static CCachedMemoryBlock* make(P<CMemoryManager> manager, int size, int sizeClass);

  // At the last reference: back to the pool while the block has a manager,
  // destroyed otherwise.
  void release() override;
  // Frees the block and, unless another block still uses it, its buffer.
  void destroy() override;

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

  CCachedMemoryBlock(P<CMemoryManager> manager, int size, int sizeClass,
                     unsigned char* data) noexcept;
  ~CCachedMemoryBlock() override;

  // The link of the block's own allocation, by which its pool lists it
  // while it waits, and the block of such a link.
  internal::CInterlockedStack::Node* freeLink();
  static CCachedMemoryBlock* ofFreeLink(internal::CInterlockedStack::Node* link);

  int sizeClass_;
  P<CMemoryManager> manager_;  // set while in use, null while pooled
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_CCACHEDMEMORYBLOCK_H
