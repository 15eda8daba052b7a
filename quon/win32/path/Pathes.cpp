#include "quon/win32/path/Pathes.h"

#include "quon/core/Singleton.h"
#include "quon/win32/path/CPathes.h"

namespace quon {

namespace {

P<IPathes> makePathes() { return P<IPathes>::adopt(new win32::CPathes); }

}  // namespace

const P<IPathes>& getPathes() { return getSingleton<IPathes, &makePathes>(); }

String uriToWin32Path(const IURI* uri, UriPathFallback fallback) {
  return getPathes()->uriToPath(uri, fallback);
}

}  // namespace quon
