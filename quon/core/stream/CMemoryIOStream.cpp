#include "quon/core/stream/CMemoryIOStream.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <typeinfo>
#include <utility>

#include "quon/core/Cast.h"
#include "quon/core/MutexLock.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/stream/internal/CopyLoop.h"
#include "quon/text/uri/IURI.h"

namespace quon {

namespace {

[[noreturn]] void throwInvalidArgument() {
  throw CInvalidArgError(String(), String(), nullptr, nullptr);
}

}  // namespace

CMemoryIOStream::CMemoryIOStream(P<IMemoryBlock> block, const IURI* uri, Slack slack)
    : block_(block ? std::move(block) : P<IMemoryBlock>::adopt(new CMemoryBlock)),
      uri_(uri ? uri->clone() : nullptr),
      position_(0),
      closed_(false),
      slack_(slack) {}

CMemoryIOStream::~CMemoryIOStream() {}

void CMemoryIOStream::checkOpen() const {
  if (closed_) throw CStreamClosedError();
}

// With size 10 and position 7, a count of 5 gives 3; at position 12 the remainder is -2 and the
// answer 0. The result never exceeds count, so the cast to int loses nothing.
int CMemoryIOStream::available(int count) const {
  if (count < 0) throwInvalidArgument();
  std::int64_t left = block_->getSize() - position_;
  return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, left)));
}

std::int64_t CMemoryIOStream::getPosition() {
  MutexLock lock(mutex_);
  return position_;
}

std::int64_t CMemoryIOStream::getSize() {
  MutexLock lock(mutex_);
  return block_->getSize();
}

bool CMemoryIOStream::isClosed() {
  MutexLock lock(mutex_);
  return closed_;
}

void CMemoryIOStream::close() {
  MutexLock lock(mutex_);
  closed_ = true;
}

P<IURI> CMemoryIOStream::getURI() {
  MutexLock lock(mutex_);
  return uri_;
}

void CMemoryIOStream::copyTo(IOutStream* target, void* buffer, int bufferSize,
                             ICopyCanceller* canceller) {
  CMemoryIOStream* memoryTarget = dynamic_cast<CMemoryIOStream*>(target);
  // A subclass may read in a way of its own; a write into this stream's own
  // block may move the bytes it is given before it has copied them.
  if (typeid(*this) != typeid(CMemoryIOStream) ||
      (memoryTarget && memoryTarget->block_ == block_)) {
    IInStream::copyTo(target, buffer, bufferSize, canceller);
    return;
  }
  internal::checkCopyBufferSize(bufferSize);
  // The target's lock as well for a memory stream, both in address order:
  // two copies between the same streams in opposite directions cannot each
  // hold one and wait for the other.
  IMutex* own = mutex_.get().get();
  IMutex* other = memoryTarget ? memoryTarget->mutex_.get().get() : own;
  internal::copyUntilEnd(*this, canceller, [&] {
    MutexLock first(std::min(own, other, std::less<IMutex*>()));
    MutexLock second(std::max(own, other, std::less<IMutex*>()));
    checkOpen();
    const int n = available(bufferSize);
    const unsigned char* chunk = n > 0 ? block_->getData() + position_ : block_->getData();
    // Consumed before the write, as by a read.
    position_ += n;
    target->write(chunk, n);
  });
}

int CMemoryIOStream::read(void* buffer, int count) {
  MutexLock lock(mutex_);
  checkOpen();
  int n = available(count);
  if (n > 0) std::memcpy(buffer, block_->getData() + position_, static_cast<std::size_t>(n));
  position_ += n;
  return n;
}

void CMemoryIOStream::readExact(void* buffer, int count) {
  if (read(buffer, count) < count) throw CEndOfStreamError();
}

int CMemoryIOStream::readBytes(void* buffer, int count) { return read(buffer, count); }

int CMemoryIOStream::skip(int count) {
  MutexLock lock(mutex_);
  checkOpen();
  int n = available(count);
  position_ += n;
  return n;
}

void CMemoryIOStream::skipExact(int count) {
  if (skip(count) < count) throw CEndOfStreamError();
}

int CMemoryIOStream::skipBytes(int count) { return skip(count); }

bool CMemoryIOStream::isEnd() {
  MutexLock lock(mutex_);
  return position_ >= block_->getSize();
}

unsigned char* CMemoryIOStream::placeWrite(int count) {
  checkOpen();
  if (count < 0) throwInvalidArgument();
  std::int64_t end = position_ + count;
  // A block holds at most 2^31 - 1 bytes.
  if (end > std::numeric_limits<int>::max()) throw std::bad_alloc();
  if (end >= block_->getCapacity()) {
    std::int64_t doubled = 2 * std::int64_t{block_->getSize()};
    block_->ensureCapacity(
        static_cast<int>(std::min<std::int64_t>(doubled, std::numeric_limits<int>::max())));
  }
  const std::int64_t room = end + (slack_ == Slack::kZeroByte ? 1 : 0);
  block_->ensureCapacity(
      static_cast<int>(std::min<std::int64_t>(room, std::numeric_limits<int>::max())));
  // Mend: a block its supplier shrank below the position holds its old
  // bytes there; the gap reads as zeros, as in a file.
  const int size = block_->getSize();
  if (position_ > size) {
    std::memset(block_->getData() + size, 0, static_cast<std::size_t>(position_ - size));
  }
  return block_->getData() + position_;
}

void CMemoryIOStream::endWrite(int count) {
  position_ += count;
  if (position_ > block_->getSize()) block_->setSize(static_cast<int>(position_));
}

void CMemoryIOStream::write(const void* data, int count) {
  MutexLock lock(mutex_);
  unsigned char* at = placeWrite(count);
  if (count > 0) std::memcpy(at, data, static_cast<std::size_t>(count));
  endWrite(count);
}

void CMemoryIOStream::writeInPlace(int count, const std::function<void(unsigned char*)>& fill) {
  MutexLock lock(mutex_);
  unsigned char* at = placeWrite(count);
  fill(at);
  endWrite(count);
}

int CMemoryIOStream::writeAll(const void* data, int count) {
  write(data, count);
  return count;
}

// Nothing is buffered here, so the closed check is all there is to do.
void CMemoryIOStream::flush() {
  MutexLock lock(mutex_);
  checkOpen();
}

P<IStreamMarker> CMemoryIOStream::createMarker() {
  MutexLock lock(mutex_);
  checkOpen();
  return P<IStreamMarker>::adopt(new CMarker(position_));
}

void CMemoryIOStream::resetToMarker(IStreamMarker* marker) {
  MutexLock lock(mutex_);
  checkOpen();
  if (!marker) throwInvalidArgument();
  // A marker beyond the end of a block that has since shrunk is refused there.
  seekFromBegin(mustCast<IMarker>(marker)->getPosition());
}

void CMemoryIOStream::seekFromBegin(std::int64_t offset) {
  MutexLock lock(mutex_);
  checkOpen();
  if (offset < 0 || offset > block_->getSize()) throwInvalidArgument();
  position_ = offset;
}

// With size 10, an offset of -3 lands on 7, and a positive offset is refused.
void CMemoryIOStream::seekFromEnd(std::int64_t offset) { seekFromBegin(getSize() + offset); }

void CMemoryIOStream::seekRelative(std::int64_t offset) { seekFromBegin(getPosition() + offset); }

P<IMemoryBlock> CMemoryIOStream::getMemoryBlock() {
  MutexLock lock(mutex_);
  return block_;
}

// Both changes happen under one lock, so no other call on this stream sees the old position with
// an empty block.
void CMemoryIOStream::clear() {
  MutexLock lock(mutex_);
  block_->setSize(0);
  position_ = 0;
}

}  // namespace quon
