#include "quon/win32/path/Pathes.h"

#include "quon/core/ServiceBindings.h"
#include "quon/core/Singleton.h"

namespace quon {

const P<IPathes>& getPathes() { return getSingleton<IPathes, &internal::makeDefaultPathes>(); }

String uriToWin32Path(const IURI* uri, UriPathFallback fallback) {
  return getPathes()->uriToPath(uri, fallback);
}

String systemUriToWin32Path(const IURI* uri, UriPathFallback fallback) {
  return uriToWin32Path(uri, fallback);
}

}  // namespace quon
