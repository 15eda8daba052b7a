#ifndef QUON_WIN32_INFO_IDISPLAYINFORMATION_H
#define QUON_WIN32_INFO_IDISPLAYINFORMATION_H

#include "quon/core/IBase.h"

namespace quon {

// A snapshot of facts read when it was made; its operations come with the
// classes that make it.
class IDisplayInformation : public virtual IBase {};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IDISPLAYINFORMATION_H
