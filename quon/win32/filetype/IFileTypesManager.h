#ifndef QUON_WIN32_FILETYPE_IFILETYPESMANAGER_H
#define QUON_WIN32_FILETYPE_IFILETYPESMANAGER_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/filetype/IFileType.h"
#include "quon/win32/filetype/IFileTypeVisitor.h"

namespace quon {

// The file types the system knows: all of them through one scan of the
// registered extensions (plus one group type per perceived kind), and the
// type of one extension or URI, looked up on demand and cached. Types are
// shared: a later lookup of the same key answers the same object. No
// operation raises for a system failure: what cannot be found is null.
class IFileTypesManager : public virtual IBase {
 public:
  // Gives every type to |visitor| (may be null) with |userData|: the
  // extension types in registry order, then the group types. The first
  // time, and after an enumeration stopped while scanning, the system is
  // scanned afresh. False when the visitor stopped it.
  virtual bool enumFileTypes(IFileTypeVisitor* visitor, void* userData) = 0;
  // The type of |extension| (with its dot, any case), or null when the
  // system knows none; failures are asked again next time.
  virtual P<IFileType> getFileTypeForExtension(const String& extension) = 0;
  // The type of the item of |uri|: folders, programs (".exe") and
  // shortcuts (".lnk") get a type per path, anything else that of its
  // extension.
  virtual P<IFileType> getFileTypeForURI(IURI* uri) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_IFILETYPESMANAGER_H
