#include "quon/core/stream/CStringOutStream.h"

#include "quon/core/memory/CMemoryBlock.h"
#include "quon/text/uri/IURI.h"

namespace quon {

namespace {

constexpr int kDefaultBufferSize = 65535;

}  // namespace

CStringOutStream::CStringOutStream(int bufferSize)
    : inner_(P<CMemoryIOStream>::adopt(new CMemoryIOStream(P<IMemoryBlock>::adopt(
          new CMemoryBlock(bufferSize == 0 ? kDefaultBufferSize : bufferSize))))),
      closed_(false),
      written_(0) {}

CStringOutStream::~CStringOutStream() {}

std::int64_t CStringOutStream::getPosition() { return inner_->getPosition(); }
std::int64_t CStringOutStream::getSize() { return written_; }
bool CStringOutStream::isClosed() { return closed_; }
void CStringOutStream::close() { closed_ = true; }
P<IURI> CStringOutStream::getURI() { return nullptr; }

void CStringOutStream::write(const void* data, int count) {
  inner_->write(data, count);
  written_ += count;
}

int CStringOutStream::writeAll(const void* data, int count) {
  int result = inner_->writeAll(data, count);
  written_ += count;
  return result;
}

void CStringOutStream::flush() { inner_->flush(); }

String CStringOutStream::getString() {
  P<IMemoryBlock> block = inner_->getMemoryBlock();
  return String::copyLatin1Chars(reinterpret_cast<const char*>(block->getData()), written_);
}

}  // namespace quon
