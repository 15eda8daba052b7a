#include "quon/core/ErrorText.h"
#include "quon/core/errors/CInvalidVolumeIDError.h"
#include "quon/core/errors/CNoSuchObjectError.h"
#include "quon/core/errors/CParseError.h"
#include "quon/core/errors/CReadOnlyError.h"
#include "quon/core/localizer/Localize.h"

namespace quon {

CInvalidVolumeIDError::CInvalidVolumeIDError(const String& volumeId)
    : CError(concatTexts({L"Invalid volume id: ", volumeId}), String("Invalid Volume ID Error")) {}

// A null description is passed on as it is; no default is chosen here.
CParseError::CParseError(const String& description) : CError(description, String("Parse error")) {}

// Only a null description selects the keyed text; an empty one that is not null is kept.
CNoSuchObjectError::CNoSuchObjectError(const String& description)
    : CError(description->isNull()
                 ? localize(String("quon.CNoSuchObjectError.desc"), String(L"No such object."))
                 : description,
             String("Error")) {}

CReadOnlyError::CReadOnlyError(const String& objectDescription)
    : CError(fillPlaceholders(
                 localize(String("quon.readOnlyErrorObjectDesc"),
                          String(L"The object (%DESC%) is read-only and cannot be changed.")),
                 {{L"%DESC%", objectDescription}}),
             String("Error")) {}

P<CException> CInvalidVolumeIDError::clone() const {
  return P<CException>::adopt(new CInvalidVolumeIDError(*this));
}
P<CException> CParseError::clone() const { return P<CException>::adopt(new CParseError(*this)); }
P<CException> CNoSuchObjectError::clone() const {
  return P<CException>::adopt(new CNoSuchObjectError(*this));
}
P<CException> CReadOnlyError::clone() const {
  return P<CException>::adopt(new CReadOnlyError(*this));
}

}  // namespace quon
