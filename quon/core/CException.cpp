#include "quon/core/CException.h"

#include <vector>

#include "quon/text/CCPCharEncoding.h"

namespace quon {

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
  String text = String::toCPString(description_);
  const char* bytes = static_cast<const char*>(text->getData());
  std::size_t size = static_cast<std::size_t>(text->getByteSize() + codePointCPBytes(0));
  // Only grows, so that repeated calls neither allocate nor move it.
  thread_local std::vector<char> buffer(256);
  if (buffer.size() < size) buffer.resize(size);
  std::copy(bytes, bytes + size, buffer.begin());
  return buffer.data();
}

String CException::getName() const { return name_; }

String CException::getDescription() const { return description_; }

P<CException> CException::clone() const { return P<CException>::adopt(new CException(*this)); }

}  // namespace quon
