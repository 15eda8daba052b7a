#ifndef QUON_CORE_SYSTEMURIPATH_H
#define QUON_CORE_SYSTEMURIPATH_H

#include "quon/text/String.h"

namespace quon {

class IURI;

// What systemUriToWin32Path gives for a URI that is no local file.
enum class UriPathFallback { kEmptyString, kUriText };

// The Windows path of |uri| (not null), as the system object converts it:
// the one place where the library turns a URI into a path. An empty URI
// gives the empty string. A "file" URI, or one without a scheme, gives its
// decoded path without the leading "/", with "\\host\" in front when it has
// a host, and every "/" turned into "\". Any other scheme gives the URI's
// text or the empty string, as |fallback| says.
//
//   file:///C:/dir/a.txt   ->  C:\dir\a.txt
//   file://server/share/x  ->  \\server\share\x
String systemUriToWin32Path(const IURI* uri, UriPathFallback fallback);

}  // namespace quon

#endif  // QUON_CORE_SYSTEMURIPATH_H
