#include "quon/core/stream/CStringInStream.h"

#include <cstring>

#include "quon/core/memory/CMemoryBlock.h"
#include "quon/text/uri/IURI.h"

namespace quon {

CStringInStream::CStringInStream(const char* text)
    : inner_(P<CMemoryIOStream>::adopt(new CMemoryIOStream(
          P<IMemoryBlock>::adopt(new CMemoryBlock(static_cast<int>(std::strlen(text)), text))))) {}

CStringInStream::~CStringInStream() {}

std::int64_t CStringInStream::getPosition() { return inner_->getPosition(); }
std::int64_t CStringInStream::getSize() { return inner_->getSize(); }
bool CStringInStream::isClosed() { return inner_->isClosed(); }
void CStringInStream::close() { inner_->close(); }
P<IURI> CStringInStream::getURI() { return nullptr; }

// On "abc" with one byte read, asking for 5 raises CEndOfStreamError and leaves the position at 3.
void CStringInStream::readExact(void* buffer, int count) { inner_->readExact(buffer, count); }
int CStringInStream::read(void* buffer, int count) { return inner_->read(buffer, count); }
int CStringInStream::readBytes(void* buffer, int count) { return inner_->readBytes(buffer, count); }
void CStringInStream::skipExact(int count) { inner_->skipExact(count); }
int CStringInStream::skip(int count) { return inner_->skip(count); }
int CStringInStream::skipBytes(int count) { return inner_->skipBytes(count); }
bool CStringInStream::isEnd() { return inner_->isEnd(); }

}  // namespace quon
