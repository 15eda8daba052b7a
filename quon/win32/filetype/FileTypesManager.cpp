/*
 * Hands every caller the same manager through the singleton helper, which is given the function
 * that builds it.
 */
#include "quon/win32/filetype/FileTypesManager.h"

#include "quon/core/Singleton.h"
#include "quon/win32/filetype/CFileTypesManager.h"

namespace quon {

namespace {

P<IFileTypesManager> makeFileTypesManager() {
  return P<IFileTypesManager>::adopt(new win32::CFileTypesManager);
}

}  // namespace

const P<IFileTypesManager>& getFileTypesManager() {
  return getSingleton<IFileTypesManager, &makeFileTypesManager>();
}

}  // namespace quon
