#include "quon/core/errors/CObjectError.h"

#include "quon/core/ErrorText.h"
#include "quon/core/TypeName.h"

namespace quon {
namespace {

const std::type_info* typeOf(IBase* object, const std::type_info* type) {
  if (type || !object) return type;
  return &typeid(*object);
}

String objectErrorText(const String& description, const String& objectDescription) {
  if (description->isNull()) return objectDescription;
  return fillPlaceholders(description, {{L"%OBJECTDESC%", objectDescription}});
}

}  // namespace

const char CObjectError::kName[] = "Object error";

CObjectError::CObjectError(IBase* object, const std::type_info* type, const String& description)
    : CObjectError(object, type,
                   objectErrorText(description, describeObject(object, typeOf(object, type),
                                                               String("unknown object"))),
                   String(kName)) {}

CObjectError::CObjectError(IBase* object, const std::type_info* type, const String& description,
                           const String& name)
    : CError(description, name), object_(object), type_(typeOf(object, type)) {}

P<CException> CObjectError::clone() const { return P<CException>::adopt(new CObjectError(*this)); }

String CObjectError::getObjectDescription(const String& fallback) const {
  return describeObject(object_.get(), type_, fallback);
}

String CObjectError::describeObject(IBase* object, const std::type_info* type,
                                    const String& fallback) {
  if (object) return concatTexts({L"object: ", object->toString()});
  if (type) {
    return concatTexts({L"object class: ", String::copyLatin1(demangledTypeName(*type).c_str())});
  }
  return fallback;
}

}  // namespace quon
