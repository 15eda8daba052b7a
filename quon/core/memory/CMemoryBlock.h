#ifndef QUON_CORE_MEMORY_CMEMORYBLOCK_H
#define QUON_CORE_MEMORY_CMEMORYBLOCK_H

#include "quon/core/P.h"
#include "quon/core/memory/CMemoryBlockBase.h"

namespace quon {

// A plain heap block that grows to exactly the size asked for, without
// slack: every growth allocates the new buffer, copies and only then frees
// the old one, so a failed allocation leaves the block as it was. It may
// also be a member or a local object. Its own buffers come from
// ::operator new, so that a string can adopt one (handOverBuffer).
//
//   P<CMemoryBlock> block = CMemoryBlock::create(4);  // 4 bytes, not set
class CMemoryBlock : public CMemoryBlockBase {
 public:
  // A block of |size| bytes, counted; the bytes are not initialised.
  static P<CMemoryBlock> create(int size);
  // A block over |size| bytes at |data| that it does not own and never
  // frees; |owner| (may be null) is kept until the block takes a buffer of
  // its own, at its first change that needs one.
  static P<CMemoryBlock> borrow(void* data, int size, P<IBase> owner);

  // A block of |size| bytes, the first copied from |data| when it is not
  // null; size 0 makes no buffer.
  explicit CMemoryBlock(int size = 0, const void* data = nullptr);
  ~CMemoryBlock() override;

  // A new buffer of exactly |capacity| bytes (none for 0) holding the
  // first bytes, up to the new capacity; afterwards the block owns its
  // buffer.
  void reallocate(int capacity) override;
  // A borrowed buffer is copied into an own one of the same capacity.
  void makeOwned() override;

  // For a block that owns its buffer and holds at least one byte, once
  // |keeper| has taken the buffer over (and frees it with ::operator
  // delete): the block no longer frees it and goes on over its bytes as
  // borrowed ones, which |keeper| keeps alive, with a capacity of its size,
  // so that its first growth copies them into a buffer of its own. A change
  // within the size would change |keeper|'s bytes: the caller makes none.
  void handOverBuffer(P<IBase> keeper) noexcept;

 private:
  P<IBase> owner_;  // what keeps a borrowed buffer alive; null when owned
  bool owned_;      // the block allocated data_ and frees it
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_CMEMORYBLOCK_H
