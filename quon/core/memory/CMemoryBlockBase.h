#ifndef QUON_CORE_MEMORY_CMEMORYBLOCKBASE_H
#define QUON_CORE_MEMORY_CMEMORYBLOCKBASE_H

#include "quon/core/CObject.h"
#include "quon/core/memory/IMemoryBlock.h"

namespace quon {

// The fields every block has and the operations that need nothing else:
// each class supplies reallocate and makeOwned, and the way it grows.
class CMemoryBlockBase : public CObject, public virtual IMemoryBlock {
 public:
  void ensureCapacity(int n) override;
  int getCapacity() const override { return capacity_; }
  void setSize(int n) override;
  int getSize() const override { return size_; }
  void fill(unsigned char value) override;
  unsigned char* getData() override { return data_; }
  const unsigned char* getData() const override { return data_; }
  void set(const void* data, int n) override;
  int compare(const IMemoryBlock* other) const override;
  bool startsWith(const IMemoryBlock* other) const override;
  void removeRange(int offset, int n) override;
  void append(const void* data, int n) override;

  // The size as a 32-bit little-endian integer, then the bytes.
  void serialize(IDataOutStream* out) const override;
  // A negative stored size answers false and leaves the block unchanged.
  bool deserialize(IDataInStream* in) override;

 protected:
  CMemoryBlockBase() noexcept : data_(nullptr), capacity_(0), size_(0) {}

  unsigned char* data_;  // null while capacity_ is 0
  int capacity_;
  int size_;  // 0 to capacity_

 private:
  // Makes room for |at| + |n| bytes and copies the |n| bytes at |data| to
  // |at|. A source in this block's own buffer is read after the growth
  // moved it, or through a copy, and may overlap the target.
  void copyIn(int at, const void* data, int n);
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_CMEMORYBLOCKBASE_H
