#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "quon/core/memory/CMemoryManager.h"
#include "quon/core/stream/Base64.h"
#include "quon/core/stream/CBase64InStream.h"
#include "quon/core/stream/CBase64OutStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "quon/text/StringSize.h"
#include "quon/text/uri/IURI.h"

namespace quon {

namespace {

// The least size of the Base64 streams' working blocks.
constexpr int kWorkingBlockSize = 1 << 20;

// The buffer size in which the input stream copies its source.
constexpr int kSourceCopyBufferSize = 1024;

P<IMemoryManager> managerOrNew(P<IMemoryManager> manager) {
  if (manager) return manager;
  return P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount));
}

// An empty memory stream over a working block of at least |size| bytes.
P<CMemoryIOStream> workingStream(IMemoryManager* manager, int size) {
  P<IMemoryBlock> block = manager->getBlock(std::max(size, kWorkingBlockSize));
  // getBlock returns a block whose size is the count asked for; resetting it keeps the capacity
  // and leaves no stale bytes to read.
  block->setSize(0);
  return P<CMemoryIOStream>::adopt(new CMemoryIOStream(std::move(block)));
}

// |target| when it is a string output stream of that very class, else null:
// a subclass may write in a way of its own.
CStringOutStream* plainStringStream(IOutStream* target) {
  CStringOutStream* strings = dynamic_cast<CStringOutStream*>(target);
  return strings && typeid(*strings) == typeid(CStringOutStream) ? strings : nullptr;
}

}  // namespace

CBase64InStream::CBase64InStream(P<IInStream> source, P<IMemoryManager> manager)
    : source_(std::move(source)),
      manager_(managerOrNew(std::move(manager))),
      decoded_(workingStream(manager_.get(), 0)),
      position_(0) {}

CBase64InStream::~CBase64InStream() {}

std::int64_t CBase64InStream::getPosition() { return position_; }
std::int64_t CBase64InStream::getSize() { return -1; }
bool CBase64InStream::isClosed() { return source_->isClosed(); }
void CBase64InStream::close() { source_->close(); }
P<IURI> CBase64InStream::getURI() { return source_->getURI(); }

// The source reaches its end during the first refill, while decoded bytes still wait, so both must
// be at their end.
bool CBase64InStream::isEnd() { return source_->isEnd() && decoded_->isEnd(); }

void CBase64InStream::refill(int hint) {
  decoded_->clear();
  P<CMemoryIOStream> text = workingStream(manager_.get(), hint);
  text->copyFrom(source_.get(), nullptr, kSourceCopyBufferSize, nullptr);
  P<IMemoryBlock> textBlock = text->getMemoryBlock();
  const char* chars = reinterpret_cast<const char*>(textBlock->getData());
  int size = textBlock->getSize();
  // An empty text skips the search and gets length 0.
  const void* zero = size > 0 ? std::memchr(chars, 0, static_cast<std::size_t>(size)) : nullptr;
  int length = zero ? static_cast<int>(static_cast<const char*>(zero) - chars) : size;
  // Decoded straight into the working block, which the clear above moved
  // to 0; a failing allocation raises.
  P<IMemoryBlock> decodedBlock = decoded_->getMemoryBlock();
  // The size must be set before decoding, which writes through the raw pointer: "YWJj" has length
  // 4 and needs 6 * 4 / 8 = 3 bytes.
  decodedBlock->setSize(internal::base64DecodedLength(length));
  internal::decodeBase64(chars, length, decodedBlock->getData());
}

void CBase64InStream::refillWhenEmpty(int hint) {
  // refill clears decoded_, so it may run only when nothing is left there to take.
  if (decoded_->isEnd() && !source_->isEnd()) refill(hint);
}

int CBase64InStream::read(void* buffer, int count) {
  unsigned char* out = static_cast<unsigned char*>(buffer);
  int total = 0;
  // One pass may yield fewer bytes than asked, or none, so the loop goes on until the count is met
  // or both ends are reached.
  while (count > 0 && !isEnd()) {
    refillWhenEmpty(count);
    int got = decoded_->read(out, count);
    total += got;
    count -= got;
    out += got;
  }
  position_ += total;
  return total;
}

int CBase64InStream::skip(int count) {
  int total = 0;
  while (count > 0 && !isEnd()) {
    refillWhenEmpty(count);
    int got = decoded_->skip(count);
    total += got;
    count -= got;
  }
  position_ += total;
  return total;
}

void CBase64InStream::readExact(void* buffer, int count) { read(buffer, count); }
int CBase64InStream::readBytes(void* buffer, int count) { return read(buffer, count); }
void CBase64InStream::skipExact(int count) { skip(count); }
int CBase64InStream::skipBytes(int count) { return skip(count); }

CBase64OutStream::CBase64OutStream(P<IOutStream> target, P<IMemoryManager> manager)
    : target_(std::move(target)),
      manager_(managerOrNew(std::move(manager))),
      buffer_(workingStream(manager_.get(), 0)),
      flushed_(false) {}

CBase64OutStream::~CBase64OutStream() {
  // An error leaving a destructor would end the process.
  try {
    flush();
  } catch (...) {
  }
}

std::int64_t CBase64OutStream::getPosition() { return target_->getPosition(); }
std::int64_t CBase64OutStream::getSize() { return target_->getSize(); }
bool CBase64OutStream::isClosed() { return target_->isClosed(); }
void CBase64OutStream::close() { target_->close(); }
P<IURI> CBase64OutStream::getURI() { return target_->getURI(); }

void CBase64OutStream::write(const void* data, int count) {
  buffer_->writeAll(data, count);
  // Cleared even for a count of 0, so the next flush sends the text again.
  flushed_ = false;
}

int CBase64OutStream::writeAll(const void* data, int count) {
  write(data, count);
  return count;
}

void CBase64OutStream::flush() {
  if (flushed_) return;
  P<IMemoryBlock> bytes = buffer_->getMemoryBlock();
  // The text and its zero byte; past the limit of a block this raises
  // std::bad_alloc, as the size of a string does.
  const int size = stringBufferSize(internal::base64TextLength(bytes->getSize()), 1);
  // The characters and the zero after them, at |text|.
  const auto encode = [&bytes, size](unsigned char* text) {
    internal::encodeBase64(bytes->getData(), bytes->getSize(), reinterpret_cast<char*>(text));
    text[size - 1] = 0;
  };
  if (CStringOutStream* strings = plainStringStream(target_.get())) {
    // Encoded straight into the string stream's buffer, in its one write.
    strings->writeInPlace(size, encode);
  } else {
    // From the manager, so that a shared manager hands the same warm block
    // to every flush.
    P<IMemoryBlock> text = manager_->getBlock(size);
    encode(text->getData());
    target_->write(text->getData(), size);
  }
  flushed_ = true;
  target_->flush();
}

}  // namespace quon
