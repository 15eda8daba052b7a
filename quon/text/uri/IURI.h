#ifndef QUON_TEXT_URI_IURI_H
#define QUON_TEXT_URI_IURI_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IEnum;

// A parsed URI reference: scheme, scheme-specific part, authority (user
// info, host, port), path with its parts, query and fragment.
//
// Conventions of every operation below:
// - An absent component is the null string; "has" operations answer whether
//   it is present (an empty component is present).
// - get forms give the decoded component, getRaw forms the percent-escaped
//   text as it stands in the URI. Host and port text have one form only.
// - Getters share the stored string.
// A URI is built complete and afterwards changes only through resolve and
// relativize, which the library applies only to objects it has just built.
class IURI : public virtual IBase {
 public:
  // No scheme, user info, host, port text, query or fragment, and a null or
  // empty path.
  virtual bool isEmpty() const = 0;
  // No scheme.
  virtual bool isRelative() const = 0;
  // False only for an opaque URI (a scheme whose scheme-specific part does
  // not start with "/").
  virtual bool isHierarchical() const = 0;
  // The decoded path ends with "/".
  virtual bool isFolderPath() const = 0;
  // Whether this URI lies within |other| (not null).
  virtual bool isWithin(const IURI* other) const = 0;

  virtual bool hasScheme() const = 0;
  // The scheme is present and equals |name| ignoring case.
  virtual bool isScheme(const String& name) const = 0;
  virtual String getScheme() const = 0;
  virtual String getSchemeSpecificPart() const = 0;
  virtual String getRawSchemeSpecificPart() const = 0;

  virtual bool hasAuthority() const = 0;
  virtual String getAuthority() const = 0;
  virtual String getRawAuthority() const = 0;
  virtual bool hasUserInfo() const = 0;
  virtual String getUserInfo() const = 0;
  virtual String getRawUserInfo() const = 0;
  virtual bool hasHost() const = 0;
  virtual String getHost() const = 0;
  // The port text is present.
  virtual bool hasPort() const = 0;
  virtual String getPortText() const = 0;
  // The port number; -1 when there is none or it is not a number.
  virtual int getPort() const = 0;

  virtual bool hasPath() const = 0;
  virtual String getPath() const = 0;
  virtual String getRawPath() const = 0;
  // The last segment of a path that does not end with "/".
  virtual bool hasFileName() const = 0;
  virtual String getFileName() const = 0;
  virtual String getRawFileName() const = 0;
  // The last segment, or for a path ending with "/" the one before it.
  virtual bool hasName() const = 0;
  virtual String getName() const = 0;
  virtual String getRawName() const = 0;
  // |extension| includes the dot and matches ignoring case; without an
  // extension, true when |extension| has length 0 (the null string too).
  virtual bool isExtension(const String& extension) const = 0;
  // From the last "." of the file name to its end, dot included.
  virtual bool hasExtension() const = 0;
  virtual String getExtension() const = 0;
  virtual String getRawExtension() const = 0;
  // The path up to and including the "/" before its last segment.
  virtual bool hasParentPath() const = 0;
  virtual String getParentPath() const = 0;
  virtual String getRawParentPath() const = 0;
  // New URIs of the parent and of the folder of this URI.
  virtual P<IURI> getParent() const = 0;
  virtual P<IURI> getFolder() const = 0;

  virtual bool hasQuery() const = 0;
  virtual String getQuery() const = 0;
  virtual String getRawQuery() const = 0;
  // The names of the query's name=value pairs, as strings.
  virtual P<IEnum> getQueryNames() const = 0;
  // The value of the pair |name|; the null string when there is none.
  virtual String getQueryValue(const String& name) const = 0;

  virtual bool hasFragment() const = 0;
  virtual String getFragment() const = 0;
  virtual String getRawFragment() const = 0;

  // The decoded path is "/".
  virtual bool isRootPath() const = 0;
  // The decoded parent path is "/".
  virtual bool isInRoot() const = 0;

  // In place: this URI resolved against |base| (not null).
  virtual void resolve(const IURI* base) = 0;
  // In place: this URI made relative to |target| (not null).
  virtual void relativize(const IURI* target) = 0;

  // A new copy of this URI.
  virtual P<IURI> clone() const = 0;
  // The URI text with every code point from 128 up percent-escaped as UTF-8;
  // an unpaired surrogate, which UTF-8 cannot carry, becomes the escaped
  // replacement character U+FFFD ("%EF%BF%BD").
  virtual String toASCIIString() const = 0;
  // The "file:///" form of the URI's Windows path.
  virtual String toFileURL() const = 0;
};

}  // namespace quon

#endif  // QUON_TEXT_URI_IURI_H
