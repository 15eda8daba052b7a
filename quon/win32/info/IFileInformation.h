#ifndef QUON_WIN32_INFO_IFILEINFORMATION_H
#define QUON_WIN32_INFO_IFILEINFORMATION_H

#include "quon/core/IBase.h"

namespace quon {

// A snapshot of facts read when it was made; its operations come with the
// classes that make it.
class IFileInformation : public virtual IBase {};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IFILEINFORMATION_H
