#include "quon/core/localizer/Localize.h"

namespace quon {

String localize(const String& key, const String& defaultText) {
  static_cast<void>(key);
  return defaultText;
}

}  // namespace quon
