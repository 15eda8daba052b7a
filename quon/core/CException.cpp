#include "quon/core/CException.h"

#include "quon/core/Cast.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/text/CCPCharEncoding.h"

namespace quon {
namespace {

// The calling thread's text buffer, a memory block in the exception text
// slot, made on first use and made anew in place of any other object found
// there. It only grows, so that repeated calls neither allocate nor move it.
IMemoryBlock& threadTextBuffer() {
  const P<IThreadLocalStorage>& slot = getExceptionTextStorage();
  if (IMemoryBlock* buffer = probeCast<IMemoryBlock>(slot->getObject())) return *buffer;
  P<CMemoryBlock> made = CMemoryBlock::create(0);
  slot->setObject(made.get());
  return *made;  // the slot holds it now
}

}  // namespace

CException::CException(const String& description, const String& name)
    : name_(name), description_(description) {}

CException::CException(const CException& other)
    : std::exception(other),
      CObject(),
      name_(other.name_),
      description_(other.description_) {}

CException::~CException() {}

const char* CException::what() const noexcept {
  if (description_->hasEncodingId(CCPCharEncoding::kId) && description_->isZeroTerminated())
    return static_cast<const char*>(description_->getData());
  try {
    String text = String::toCPString(description_);
    std::size_t size = static_cast<std::size_t>(text->getByteSize() + codePointCPBytes(0));
    IMemoryBlock& buffer = threadTextBuffer();
    buffer.set(text->getData(), static_cast<int>(size));
    return reinterpret_cast<const char*>(buffer.getData());
  } catch (...) {
    // what() must not throw: no memory, or no slot any more at exit.
    return "(the error text is not available)";
  }
}

String CException::getName() const { return name_; }

String CException::getDescription() const { return description_; }

P<CException> CException::clone() const { return P<CException>::adopt(new CException(*this)); }

}  // namespace quon
