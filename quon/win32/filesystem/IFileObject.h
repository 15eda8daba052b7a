#ifndef QUON_WIN32_FILESYSTEM_IFILEOBJECT_H
#define QUON_WIN32_FILESYSTEM_IFILEOBJECT_H

#include "quon/core/IBase.h"

namespace quon {

// A file or folder reached by URI. Its operations and makers come with the
// file objects; file systems hand it out already.
class IFileObject : public virtual IBase {};

// A cursor over the entries of a folder; as IFileObject.
class IFileObjectCursor : public virtual IBase {};

}  // namespace quon

#endif  // QUON_WIN32_FILESYSTEM_IFILEOBJECT_H
