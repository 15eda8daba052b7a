#ifndef QUON_CORE_SYSTEMURIPATH_H
#define QUON_CORE_SYSTEMURIPATH_H

#include "quon/text/String.h"

namespace quon {

class IURI;

// What systemUriToWin32Path gives for a URI that is no local file.
enum class UriPathFallback { kEmptyString, kUriText };

// The Windows path of |uri| (not null), as the system object converts it: the
// path converter's IPathes::uriToPath, which the system object forwards to
// (defined beside the converter's accessor, in quon/win32/path/Pathes.cpp, so
// that the core includes no Windows header). It does not make the system
// object, so the errors that fill their texts with it and URIs that give their
// "file:///" form need none. An empty URI gives the empty string. A "file"
// URI, or one without a scheme, gives its decoded path without the leading
// "/", with "\\host\" in front when it has a host, and every "/" turned into
// "\" (long paths in their long forms). Any other scheme gives the URI's text
// or the empty string, as |fallback| says.
//
//   file:///C:/dir/a.txt   ->  C:\dir\a.txt
//   file://server/share/x  ->  \\server\share\x
String systemUriToWin32Path(const IURI* uri, UriPathFallback fallback);

// |path| without the long-path prefix that Windows calls need and a path
// itself does not have: "\\?\C:\x" gives "C:\x", "\\?\UNC\server\x" gives
// "\\server\x"; any other path is returned as it is.
String withoutLongPathPrefix(const String& path);

}  // namespace quon

#endif  // QUON_CORE_SYSTEMURIPATH_H
