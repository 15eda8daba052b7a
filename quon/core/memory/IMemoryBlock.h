#ifndef QUON_CORE_MEMORY_IMEMORYBLOCK_H
#define QUON_CORE_MEMORY_IMEMORYBLOCK_H

#include "quon/core/IBase.h"
#include "quon/core/memory/ISerializable.h"

namespace quon {

// A growable byte buffer passed between components. Sizes, counts and
// offsets are signed 32-bit byte counts. The data is the bytes from 0 to
// the size; the capacity is room. A block takes no lock: its users
// serialise access.
//
//   P<IMemoryBlock> block = CMemoryBlock::create(0);
//   block->append("ab", 2);
//   block->append(block->getData(), block->getSize());  // "abab"
class IMemoryBlock : public virtual IBase, public virtual ISerializable {
 public:
  // Changes the buffer to room for |capacity| bytes, keeping the first
  // bytes up to the new capacity; each class says how (a pooled block never
  // shrinks its buffer).
  virtual void reallocate(int capacity) = 0;
  // reallocate(n) when the capacity is below |n|; otherwise nothing.
  virtual void ensureCapacity(int n) = 0;
  virtual int getCapacity() const = 0;
  // ensureCapacity(n), then the size is |n|; bytes between the old and the
  // new size are not initialised.
  virtual void setSize(int n) = 0;
  virtual int getSize() const = 0;
  // makeOwned(), then every byte of the size is |value|.
  virtual void fill(unsigned char value) = 0;
  // The bytes; null while the capacity is 0. Valid until the next call
  // that may grow the block.
  virtual unsigned char* getData() = 0;
  virtual const unsigned char* getData() const = 0;
  // The size is |n| and the bytes are the |n| at |data|, which may lie in
  // this block's own buffer.
  virtual void set(const void* data, int n) = 0;
  // When the sizes differ, this size minus |other|'s; otherwise the first
  // differing byte decides (unsigned): -1 when this block's is smaller, 1
  // when larger, 0 when all are equal.
  virtual int compare(const IMemoryBlock* other) const = 0;
  // This block is at least as long as |other| and begins with its bytes.
  virtual bool startsWith(const IMemoryBlock* other) const = 0;
  // makeOwned(), then the |n| bytes at |offset| are removed; both lie
  // within 0..size.
  virtual void removeRange(int offset, int n) = 0;
  // The |n| bytes at |data|, which may lie in this block's own buffer
  // (appending the block to itself doubles it), go after the old end.
  virtual void append(const void* data, int n) = 0;
  // A block over a borrowed buffer copies it into a buffer of its own;
  // otherwise nothing.
  virtual void makeOwned() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_IMEMORYBLOCK_H
