#ifndef QUON_WIN32_INTERNAL_TRYURITOWIN32PATH_H
#define QUON_WIN32_INTERNAL_TRYURITOWIN32PATH_H

#include "quon/core/SystemUriPath.h"
#include "quon/core/errors/CException.h"
#include "quon/text/String.h"
#include "quon/win32/path/IPathes.h"

namespace quon {
namespace win32 {
namespace internal {

// The Windows path of |uri| as |pathes| converts it (the empty string for
// another scheme), or the null string where the conversion raises: for the
// callers to whom a URI that no Windows call could take ("%00" in its path,
// a long path off NT) names nothing.
//
//   const String path = tryUriToWin32Path(*getPathes(), uri);
//   if (path->isNull()) return false;
inline String tryUriToWin32Path(IPathes& pathes, const IURI* uri) {
  try {
    return pathes.uriToPath(uri, UriPathFallback::kEmptyString);
  } catch (const CException&) {
    return String();
  }
}

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_TRYURITOWIN32PATH_H
