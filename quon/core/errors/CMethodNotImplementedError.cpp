#include "quon/core/errors/CMethodNotImplementedError.h"

#include "quon/core/ErrorText.h"

namespace quon {
namespace {

String methodText(const String& method) {
  if (method->isEmpty()) return String(L"unspecified method.");
  return concatTexts({method, L"."});
}

}  // namespace

CMethodNotImplementedError::CMethodNotImplementedError(const String& method, IBase* object,
                                                       const std::type_info* type)
    : CObjectError(
          object, type,
          concatTexts({L"Method not implemented (", describeObject(object, type, String(L"")),
                       L"): ", methodText(method)}),
          String(kName)),
      method_(method) {}

P<CException> CMethodNotImplementedError::clone() const {
  return P<CException>::adopt(new CMethodNotImplementedError(*this));
}

}  // namespace quon
