#include "quon/core/errors/CError.h"

namespace quon {

CError::CError(const String& description, const String& name)
    : CException(description->isNull() ? String("Unspecified error") : description,
                 name->isNull() ? String("Error") : name) {}

P<CException> CError::clone() const { return P<CException>::adopt(new CError(*this)); }

}  // namespace quon
