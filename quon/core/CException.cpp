#include "quon/core/CException.h"

#include <cstring>
#include <new>

#include "quon/core/CObject.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/text/CCPCharEncoding.h"

namespace quon {
namespace {

// The calling thread's narrow error text, kept in the exception text slot.
// It only grows, so that repeated calls neither allocate nor move it.
class CExceptionTextBuffer : public CObject {
 public:
  ~CExceptionTextBuffer() override { delete[] bytes_; }

  // |size| bytes of |text|; the old text is overwritten.
  char* set(const char* text, std::size_t size) {
    if (size > capacity_) {
      char* grown = new char[size];
      delete[] bytes_;
      bytes_ = grown;
      capacity_ = size;
    }
    std::memcpy(bytes_, text, size);
    return bytes_;
  }

 private:
  char* bytes_ = nullptr;
  std::size_t capacity_ = 0;
};

// The calling thread's buffer, made (or made anew in place of any other
// object in the slot) on first use.
CExceptionTextBuffer& threadTextBuffer() {
  const P<IThreadLocalStorage>& slot = getExceptionTextStorage();
  if (auto* buffer = dynamic_cast<CExceptionTextBuffer*>(slot->getObject())) return *buffer;
  P<CExceptionTextBuffer> made = P<CExceptionTextBuffer>::adopt(new CExceptionTextBuffer);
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
    return threadTextBuffer().set(static_cast<const char*>(text->getData()), size);
  } catch (...) {
    // what() must not throw: no memory, or no slot any more at exit.
    return "(the error text is not available)";
  }
}

String CException::getName() const { return name_; }

String CException::getDescription() const { return description_; }

P<CException> CException::clone() const { return P<CException>::adopt(new CException(*this)); }

}  // namespace quon
