#include "quon/core/errors/CCastError.h"

#include "quon/core/ErrorText.h"
#include "quon/core/TypeName.h"

namespace quon {
namespace {

String castText(IBase* object, const std::type_info& targetType) {
  return concatTexts(
      {L"Error casting a '", String::copyLatin1(demangledTypeName(typeid(*object)).c_str()),
       L"' object to '", String::copyLatin1(demangledTypeName(targetType).c_str()), L"'."});
}

}  // namespace

CCastError::CCastError(IBase* object, const std::type_info& targetType)
    : CObjectError(object, nullptr, castText(object, targetType), String("Cast error")) {}

P<CException> CCastError::clone() const { return P<CException>::adopt(new CCastError(*this)); }

}  // namespace quon
