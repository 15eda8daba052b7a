#include "quon/core/CException.h"

#include <cstring>
#include <new>
#include <typeinfo>

#include "quon/core/CObject.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/Encodings.h"
#include "quon/text/ICharEncoding.h"

namespace quon {
namespace {

// The calling thread's narrow error text, kept in the exception text slot.
// It only grows, so that repeated calls neither allocate nor move it.
class CExceptionTextBuffer : public CObject {
 public:
  ~CExceptionTextBuffer() override { delete[] bytes_; }

  // |size| bytes of |text|; the old text is overwritten.
  char* set(const char* text, std::size_t size) {
    reserve(size);
    std::memcpy(bytes_, text, size);
    return bytes_;
  }

  // The code-page form of |count| UTF-16 units, zero-terminated, as
  // String::toCPString gives it: surrogates and code points without a form
  // are dropped. Converted straight into the buffer, since what() of a wide
  // description is the common case.
  char* setFromUTF16(const wchar_t* units, std::size_t count) {
    const ICharEncoding& codePage = *getCPEncoding();
    const int maxCharSize = codePage.getMaxCharSize();
    reserve((count + 1) * static_cast<std::size_t>(maxCharSize));
    unsigned char* out = reinterpret_cast<unsigned char*>(bytes_);
    int size = 0;
    for (std::size_t i = 0; i < count; ++i) {
      unsigned int unit = units[i];
      if (unit < 0x80) {
        out[size++] = static_cast<unsigned char>(unit);
      } else if (unit < 0xD800 || unit > 0xDFFF) {
        size = codePage.encode(unit, out, size + maxCharSize, size);
      } else if (unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 &&
                 units[i + 1] <= 0xDFFF) {
        ++i;  // a pair: above 0xFFFF, which no code page holds
      }
    }
    codePage.encode(0, out, size + maxCharSize, size);
    return bytes_;
  }

 private:
  void reserve(std::size_t size) {
    if (size <= capacity_) return;
    char* grown = new char[size];
    delete[] bytes_;
    bytes_ = grown;
    capacity_ = size;
  }

  char* bytes_ = nullptr;
  std::size_t capacity_ = 0;
};

// The calling thread's buffer, made (or made anew in place of any other
// object in the slot) on first use.
CExceptionTextBuffer& threadTextBuffer() {
  const P<IThreadLocalStorage>& slot = getExceptionTextStorage();
  IBase* stored = slot->getObject();
  // The exact type, which this file alone makes: cheaper than a dynamic cast.
  if (stored && typeid(*stored) == typeid(CExceptionTextBuffer)) {
    return *static_cast<CExceptionTextBuffer*>(dynamic_cast<void*>(stored));
  }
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
    CExceptionTextBuffer& buffer = threadTextBuffer();
    if (description_->hasEncodingId(CUTF16CharEncoding::kId)) {
      return buffer.setFromUTF16(static_cast<const wchar_t*>(description_->getData()),
                                 static_cast<std::size_t>(description_->getByteSize() / 2));
    }
    String text = String::toCPString(description_);
    std::size_t size = static_cast<std::size_t>(text->getByteSize() + codePointCPBytes(0));
    return buffer.set(static_cast<const char*>(text->getData()), size);
  } catch (...) {
    // what() must not throw: no memory, or no slot any more at exit.
    return "(the error text is not available)";
  }
}

String CException::getName() const { return name_; }

String CException::getDescription() const { return description_; }

P<CException> CException::clone() const { return P<CException>::adopt(new CException(*this)); }

}  // namespace quon
