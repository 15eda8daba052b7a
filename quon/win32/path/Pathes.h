#ifndef QUON_WIN32_PATH_PATHES_H
#define QUON_WIN32_PATH_PATHES_H

#include "quon/core/P.h"
#include "quon/core/SystemUriPath.h"
#include "quon/win32/path/IPathes.h"

namespace quon {

// The process-wide path converter (a win32::CPathes), made on first use and
// released at exit.
const P<IPathes>& getPathes();

// getPathes()->uriToPath(uri, fallback).
String uriToWin32Path(const IURI* uri, UriPathFallback fallback);

}  // namespace quon

#endif  // QUON_WIN32_PATH_PATHES_H
