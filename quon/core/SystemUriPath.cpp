/*
 * Converts URIs to Windows paths by handing them to uriToWin32Path, and strips the long-path
 * prefix from paths that carry it.
 */
#include "quon/core/SystemUriPath.h"

#include "quon/win32/path/Pathes.h"

namespace quon {

String systemUriToWin32Path(const IURI* uri, UriPathFallback fallback) {
  return uriToWin32Path(uri, fallback);
}

String withoutLongPathPrefix(const String& path) {
  if (!path->startsWith("\\\\?\\", 0)) return path;
  // Position 4 is just past the prefix. All 8 characters go, the UNC marker included, so the two
  // leading backslashes of a share path have to be put back.
  if (path->startsWith("UNC\\", 4)) return path.replaceRange(path->getPosition(0), 8, L"\\\\");
  return path.substring(4, -1);
}

}  // namespace quon
