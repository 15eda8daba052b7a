#include "quon/win32/icon/IconFactory.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<IIconFactory>& getIconFactory() {
  return getSingleton<IIconFactory, &internal::makeDefaultIconFactory>();
}

}  // namespace quon
