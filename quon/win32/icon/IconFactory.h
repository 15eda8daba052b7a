#ifndef QUON_WIN32_ICON_ICONFACTORY_H
#define QUON_WIN32_ICON_ICONFACTORY_H

#include "quon/core/P.h"
#include "quon/win32/icon/IIconFactory.h"

namespace quon {

// The process-wide icon factory (a win32::CIconFactory), made on first use
// and released at exit.
const P<IIconFactory>& getIconFactory();

}  // namespace quon

#endif  // QUON_WIN32_ICON_ICONFACTORY_H
