#ifndef QUON_WIN32_FILETYPE_FILETYPESMANAGER_H
#define QUON_WIN32_FILETYPE_FILETYPESMANAGER_H

#include "quon/core/P.h"
#include "quon/win32/filetype/IFileTypesManager.h"

namespace quon {

// The process-wide file-types manager (a win32::CFileTypesManager over the
// running system), made on first use and released at exit.
const P<IFileTypesManager>& getFileTypesManager();

}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_FILETYPESMANAGER_H
