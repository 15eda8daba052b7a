#ifndef QUON_CORE_LOCALIZER_LOCALIZE_H
#define QUON_CORE_LOCALIZER_LOCALIZE_H

#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IStringLocalizer;

// The process-wide localizer: a CStringLocalizer made on first use, with no
// texts and no parent.
const P<IStringLocalizer>& getStringLocalizer();

// The text stored under |key| in the process-wide localizer (keys ignore
// case), else |defaultText|. Placeholders are left for the caller to fill.
// Once the localizer has been released at exit it answers |defaultText|, so
// that an error built by exit-time code still gets its text. Any thread may
// call it.
//
//   String text = localize("quon.CFileNotFoundError.Desc", L"The file '%FILE%' was not found.");
String localize(const String& key, const String& defaultText);

}  // namespace quon

#endif  // QUON_CORE_LOCALIZER_LOCALIZE_H
