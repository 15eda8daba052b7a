#include "quon/core/ErrorText.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/core/localizer/Localize.h"

namespace quon {
namespace {

// The fallback goes into the message only, never into the stored members.
String orDefault(const String& text, const wchar_t* fallback) {
  return text->isEmpty() ? String(fallback) : text;
}

}  // namespace

CInvalidObjectStateError::CInvalidObjectStateError(const String& reason, IBase* object,
                                                   const std::type_info* type)
    : CObjectError(object, type,
                   concatTexts({L"The object is in an invalid state (",
                                describeObject(object, type, String(L"")), L"): ", reason, L"."}),
                   String(kName)),
      reason_(reason) {}

// Supplies just the reason, without a full stop, because the base constructor wraps it in its
// sentence and adds one.
CEndOfEnumError::CEndOfEnumError(IBase* object, const std::type_info* type)
    : CInvalidObjectStateError(localize(String("quon.CEndOfEnumError.desc"),
                                        String(L"end of enumeration already reached")),
                               object, type) {}

CInvalidArgError::CInvalidArgError(const String& argument, const String& method, IBase* object,
                                   const std::type_info* type)
    : CObjectError(object, type,
                   concatTexts({L"An invalid argument was passed to method '",
                                orDefault(method, L"unspecified method"), L"' of '",
                                describeObject(object, type, String(L"")), L"': ",
                                orDefault(argument, L"unspecified argument")}),
                   String(kName)),
      method_(method),
      argument_(argument) {}

// Copies with the exact class; a subclass lacking its own override would be sliced to this one.
P<CException> CInvalidObjectStateError::clone() const {
  return P<CException>::adopt(new CInvalidObjectStateError(*this));
}
P<CException> CEndOfEnumError::clone() const {
  return P<CException>::adopt(new CEndOfEnumError(*this));
}
P<CException> CInvalidArgError::clone() const {
  return P<CException>::adopt(new CInvalidArgError(*this));
}

}  // namespace quon
