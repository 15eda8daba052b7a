#ifndef QUON_WIN32_FILETYPE_IFILETYPEVISITOR_H
#define QUON_WIN32_FILETYPE_IFILETYPEVISITOR_H

#include "quon/win32/filetype/IFileType.h"

namespace quon {

// The caller's callback of IFileTypesManager::enumFileTypes.
class IFileTypeVisitor {
 public:
  // Called once per type, with the user data given to the enumeration;
  // false stops it.
  virtual bool visit(IFileType* type, void* userData) = 0;

 protected:
  ~IFileTypeVisitor() = default;
};

}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_IFILETYPEVISITOR_H
