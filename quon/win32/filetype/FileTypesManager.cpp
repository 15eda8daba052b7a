#include "quon/win32/filetype/FileTypesManager.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<IFileTypesManager>& getFileTypesManager() {
  return getSingleton<IFileTypesManager, &internal::makeDefaultFileTypesManager>();
}

}  // namespace quon
