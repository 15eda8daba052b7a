#ifndef QUON_WIN32_FILETYPE_IFILETYPE_H
#define QUON_WIN32_FILETYPE_IFILETYPE_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"

namespace quon {

// A kind of file as the system knows it: its display name, its icon and
// the file-name extensions of its files.
class IFileType : public virtual IBase {
 public:
  // The icon as an icon URI (see IIconFactory), or null.
  virtual P<IURI> getIconURI() = 0;
  // The display name; may be empty.
  virtual String getName() = 0;
  // The extensions, each an IString with its leading dot.
  virtual P<IEnum> getExtensions() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_IFILETYPE_H
