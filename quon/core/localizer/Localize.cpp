#include "quon/core/localizer/Localize.h"

#include "quon/core/Singleton.h"
#include "quon/core/localizer/CStringLocalizer.h"

namespace quon {
namespace {

P<IStringLocalizer> makeStringLocalizer() { return CStringLocalizer::create(); }

}  // namespace

const P<IStringLocalizer>& getStringLocalizer() {
  return getSingleton<IStringLocalizer, &makeStringLocalizer>();
}

String localize(const String& key, const String& defaultText) {
  // Mend: the localizer is usually made late, at the first keyed error, and
  // so released early at exit; an error built by exit-time code after that
  // gets its default text instead of raising for the released service.
  if (isSingletonReleased<IStringLocalizer, &makeStringLocalizer>()) return defaultText;
  return getStringLocalizer()->localize(key, defaultText);
}

}  // namespace quon
