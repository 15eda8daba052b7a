#ifndef QUON_WIN32_PATH_IPATHES_H
#define QUON_WIN32_PATH_IPATHES_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/SystemUriPath.h"
#include "quon/text/String.h"

namespace quon {

class IURI;

// Conversions between URIs and Windows paths, and the path helpers that go
// with them; URIs handed in are not null. No state: every operation may
// run on any thread at once.
class IPathes : public virtual IBase {
 public:
  // The Windows path of a "file" URI or one without a scheme (see
  // systemUriToWin32Path); any other scheme gives the URI's text or the
  // empty string, as |fallback| says. From 240 characters on, a drive path
  // gets "\\?\" in front and a UNC path becomes "\\?\UNC\server\...", on
  // NT only; any other long path raises CError. A decoded path holding
  // U+0000 raises CURIFormatError: Windows would end the path there.
  //
  //   file:///C:/a/b.txt     -> C:\a\b.txt
  //   file://server/share/x  -> \\server\share\x
  virtual String uriToPath(const IURI* uri, UriPathFallback fallback) = 0;
  // The URI of a Windows path: a "file" URI for drive and UNC paths (long
  // forms included), a relative URI otherwise; each component escaped.
  //
  //   C:\x               -> file:///C:/x
  //   \\?\UNC\server\s   -> file://server/s
  //   a\b                -> a/b
  virtual P<IURI> pathToURI(const String& path) = 0;
  // Whether |uri| names a file that opens (a folder does not); never raises.
  virtual bool exists(const IURI* uri) = 0;
  // True when |name| holds none of \ / : * ? " < > |; else false, each
  // occurrence appended to |forbidden| (after ", " when it is not empty).
  virtual bool checkFileName(const String& name, String& forbidden) = 0;
  // |text| (not null) with its %VARIABLE% references expanded; raises
  // CError when the system cannot expand it.
  virtual String expandEnvironmentStrings(const String& text) = 0;
  // |path| (not null) with known folders replaced by references such as
  // %SystemRoot%; unchanged when none applies.
  virtual String unexpandEnvironmentStrings(const String& path) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_PATH_IPATHES_H
