#include "quon/core/stream/CStringOutStream.h"

#include "quon/core/Check.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/text/CLatin1String.h"
#include "quon/text/uri/IURI.h"

namespace quon {

namespace {

constexpr int kDefaultBufferSize = 65535;

}  // namespace

CStringOutStream::CStringOutStream(int bufferSize)
    : inner_(P<CMemoryIOStream>::adopt(new CMemoryIOStream(
          P<IMemoryBlock>::adopt(
              new CMemoryBlock(bufferSize == 0 ? kDefaultBufferSize : bufferSize)),
          nullptr, CMemoryIOStream::Slack::kZeroByte))),
      closed_(false),
      written_(0) {}

CStringOutStream::~CStringOutStream() {}

std::int64_t CStringOutStream::getPosition() { return inner_->getPosition(); }
std::int64_t CStringOutStream::getSize() { return written_; }
bool CStringOutStream::isClosed() { return closed_; }
void CStringOutStream::close() { closed_ = true; }
P<IURI> CStringOutStream::getURI() { return nullptr; }

// A negative count raises in the inner write, so it cannot lower written_.
void CStringOutStream::write(const void* data, int count) {
  inner_->write(data, count);
  written_ += count;
}

int CStringOutStream::writeAll(const void* data, int count) {
  int result = inner_->writeAll(data, count);
  written_ += count;
  return result;
}

void CStringOutStream::writeInPlace(int count, const std::function<void(unsigned char*)>& fill) {
  inner_->writeInPlace(count, fill);
  written_ += count;
}

void CStringOutStream::flush() { inner_->flush(); }

String CStringOutStream::getString() {
  P<IMemoryBlock> block = inner_->getMemoryBlock();
  char* chars = reinterpret_cast<char*>(block->getData());
  const int capacity = block->getCapacity();
  // A short text in a large buffer is copied, so that it does not keep the
  // buffer alive; a buffer without room for the zero (one already handed
  // over, which holds exactly the text) is copied as well. The stream only
  // writes at its end, so the bytes handed over never change.
  if (written_ == 0 || written_ >= capacity || written_ < capacity / 2) {
    return String::copyLatin1Chars(chars, written_);
  }
  chars[written_] = 0;
  String text(P<IString>::adopt(new CLatin1String(chars, written_)));
  block->setSize(written_);
  CMemoryBlock* own = dynamic_cast<CMemoryBlock*>(block.get());
  QUON_DCHECK(own);
  own->handOverBuffer(text.getString());
  return text;
}

}  // namespace quon
