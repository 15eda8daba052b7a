#ifndef QUON_WIN32_PATH_CPATHES_H
#define QUON_WIN32_PATH_CPATHES_H

#include "quon/core/CObject.h"
#include "quon/win32/path/IPathes.h"

namespace quon {
namespace win32 {

// The path converter over the system's file and environment calls.
class CPathes : public CObject, public virtual IPathes {
 public:
  String uriToPath(const IURI* uri, UriPathFallback fallback) override;
  P<IURI> pathToURI(const String& path) override;
  bool exists(const IURI* uri) override;
  bool checkFileName(const String& name, String& forbidden) override;
  String expandEnvironmentStrings(const String& text) override;
  String unexpandEnvironmentStrings(const String& path) override;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_PATH_CPATHES_H
