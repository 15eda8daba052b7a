#include "quon/core/errors/CException.h"

#include <cstddef>

#include "quon/core/Cast.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/Encodings.h"
#include "quon/text/ICharEncoding.h"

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

// The code-page form of |count| UTF-16 units, zero-terminated, as
// String::toCPString gives it (surrogates and code points without a form are
// dropped), converted straight into |buffer|: what() of a wide description
// is the common case.
const char* setFromUTF16(IMemoryBlock& buffer, const wchar_t* units, std::size_t count) {
  const ICharEncoding& codePage = *getCPEncoding();
  const int maxCharSize = codePage.getMaxCharSize();
  const int capacity = static_cast<int>((count + 1) * static_cast<std::size_t>(maxCharSize));
  buffer.setSize(capacity);
  unsigned char* out = buffer.getData();
  int size = 0;
  for (std::size_t i = 0; i < count; ++i) {
    unsigned int unit = units[i];
    if (unit < 0x80) {
      out[size++] = static_cast<unsigned char>(unit);
    } else if (unit < 0xD800 || unit > 0xDFFF) {
      size = codePage.encode(unit, out, size + maxCharSize, size);
    } else if (unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      ++i;  // a pair: above 0xFFFF, which no code page holds
    }
  }
  codePage.encode(0, out, size + maxCharSize, size);
  return reinterpret_cast<const char*>(out);
}

}  // namespace

CException::CException(const String& description, const String& name)
    : name_(name), description_(description) {}

CException::CException(const CException& other)
    : std::exception(other), CObject(), name_(other.name_), description_(other.description_) {}

CException::~CException() {}

const char* CException::what() const noexcept {
  if (description_->hasEncodingId(CCPCharEncoding::kId) && description_->isZeroTerminated())
    return static_cast<const char*>(description_->getData());
  try {
    IMemoryBlock& buffer = threadTextBuffer();
    if (description_->hasEncodingId(CUTF16CharEncoding::kId)) {
      return setFromUTF16(buffer, static_cast<const wchar_t*>(description_->getData()),
                          static_cast<std::size_t>(description_->getByteSize() / 2));
    }
    String text = String::toCPString(description_);
    std::size_t size = static_cast<std::size_t>(text->getByteSize() + codePointCPBytes(0));
    buffer.set(text->getData(), static_cast<int>(size));
    return reinterpret_cast<const char*>(buffer.getData());
  } catch (...) {
    // Mend: what() must not throw; an error of the plain steps here (no
    // memory, or no slot any more at exit) would end the process.
    return "(the error text is not available)";
  }
}

String CException::getName() const { return name_; }

String CException::getDescription() const { return description_; }

P<CException> CException::clone() const { return P<CException>::adopt(new CException(*this)); }

}  // namespace quon
