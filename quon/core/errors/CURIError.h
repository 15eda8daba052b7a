#ifndef QUON_CORE_ERRORS_CURIERROR_H
#define QUON_CORE_ERRORS_CURIERROR_H

#include "quon/core/P.h"
#include "quon/core/errors/CError.h"
#include "quon/text/uri/IURI.h"

namespace quon {

// An error concerning a URI, of which it keeps its own clone (null when
// there is none). Named "Error".
class CURIError : public CError {
 public:
  // Whether a description still holds the "%URI%" placeholders to fill, or
  // was filled already (a value put into a text is never read again).
  enum class Text { kFillURI, kAsGiven };

  // A null |description| becomes "Unspecified error"; in any other, with
  // Text::kFillURI, every "%URI%" becomes the Windows path of |uri| (its text
  // for a URI that is no local file), or "<uri unknown>" without a URI.
  // |uri| may be null.
  CURIError(const String& description, const IURI* uri, Text text = Text::kFillURI);

  P<CException> clone() const override;
  // The kept clone of the URI, or null.
  virtual P<IURI> getURI() const;

 private:
  P<IURI> uri_;
};

}  // namespace quon

#endif  // QUON_CORE_ERRORS_CURIERROR_H
