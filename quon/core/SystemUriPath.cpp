#include "quon/core/SystemUriPath.h"

namespace quon {

String withoutLongPathPrefix(const String& path) {
  if (!path->startsWith("\\\\?\\", 0)) return path;
  // Position 4 is just past the prefix. All 8 characters go, the UNC marker included, so the two
  // leading backslashes of a share path have to be put back.
  if (path->startsWith("UNC\\", 4)) return path.replaceRange(path->getPosition(0), 8, L"\\\\");
  return path.substring(4, -1);
}

}  // namespace quon
