#include "quon/core/errors/CException.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "quon/core/Cast.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/Encodings.h"

namespace quon {
namespace {

constexpr std::ptrdiff_t kNotLearnt = PTRDIFF_MIN;

// The distance from a plain memory block's IBase part to its memory block
// part, the same in every plain block: learnt from the first one found, it
// spares the run-time cast for all later ones.
std::atomic<std::ptrdiff_t> g_plainBlockPart{kNotLearnt};

// The calling thread's text buffer, a memory block in the exception text
// slot, made on first use and made anew in place of any other object found
// there. It only grows, so that repeated calls neither allocate nor move it.
IMemoryBlock& threadTextBuffer() {
  const P<IThreadLocalStorage>& slot = getExceptionTextStorage();
  IBase* object = slot->getObject();
  const bool plain = object && typeid(*object) == typeid(CMemoryBlock);
  if (plain) {
    const std::ptrdiff_t part = g_plainBlockPart.load(std::memory_order_relaxed);
    if (part != kNotLearnt)
      return *reinterpret_cast<IMemoryBlock*>(reinterpret_cast<char*>(object) + part);
  }
  IMemoryBlock* buffer = probeCast<IMemoryBlock>(object);
  if (!buffer) {
    P<CMemoryBlock> made = CMemoryBlock::create(0);
    slot->setObject(made.get());
    object = made.get();
    buffer = made.get();  // the slot holds it now
  }
  if (typeid(*object) == typeid(CMemoryBlock)) {
    g_plainBlockPart.store(reinterpret_cast<char*>(buffer) - reinterpret_cast<char*>(object),
                           std::memory_order_relaxed);
  }
  return *buffer;
}

}  // namespace

CException::CException(const String& description, const String& name)
    : name_(name), description_(description) {}

CException::CException(const CException& other)
    : std::exception(other), CObject(), name_(other.name_), description_(other.description_) {}

CException::~CException() {}

const char* CException::what() const noexcept {
  const std::uint32_t encoding = description_->getEncodingId();
  if (encoding == CCPCharEncoding::kId && description_->isZeroTerminated())
    return static_cast<const char*>(description_->getData());
  try {
    IMemoryBlock& buffer = threadTextBuffer();
    if (encoding == CUTF16CharEncoding::kId) {
      // A wide description is the common case: converted straight
      // into the buffer.
      const int count = description_->getByteSize() / 2;
      buffer.setSize((count + 1) * getCPEncoding()->getMaxCharSize());
      utf16ToCodePage(static_cast<const wchar_t*>(description_->getData()), count,
                      buffer.getData());
      return reinterpret_cast<const char*>(buffer.getData());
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
