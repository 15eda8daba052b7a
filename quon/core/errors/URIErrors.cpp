// The URI family: every constructor fills its own placeholders in its text
// as given, in one pass, and hands the result to CURIError as it stands; a
// text handed in from outside gets its "%URI%" filled there.
#include "quon/core/Check.h"
#include "quon/core/ErrorText.h"
#include "quon/core/SystemUriPath.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CFileAccessDeniedError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/errors/CStreamClosedError.h"
#include "quon/core/errors/CURIFormatError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/core/localizer/Localize.h"

namespace quon {
namespace {

const wchar_t kUnknownURI[] = L"<uri unknown>";

// A URI that is no local file yields its own text instead of a path.
String pathOf(const IURI* uri) { return systemUriToWin32Path(uri, UriPathFallback::kUriText); }

String uriErrorText(const String& description, const IURI* uri, CURIError::Text text) {
  // Mend: converted only when the text asks for it; a URI that has no
  // Windows path raises while converting, and converted for every URI error
  // that would replace errors whose text names no path.
  if (text == CURIError::Text::kAsGiven || !holdsPlaceholder(description, L"%URI%")) {
    return description;
  }
  return fillPlaceholders(description, {{L"%URI%", uri ? pathOf(uri) : String(kUnknownURI)}});
}

// The keyed text with "%FILE%", and the "%URI%" CURIError would fill, both
// the path of |uri|.
String fileText(const wchar_t* key, const wchar_t* defaultText, const IURI* uri) {
  QUON_DCHECK(uri);
  const String text = localize(String(key), String(defaultText));
  if (!holdsPlaceholder(text, L"%FILE%") && !holdsPlaceholder(text, L"%URI%")) return text;
  const String path = pathOf(uri);
  return fillPlaceholders(text, {{L"%FILE%", path}, {L"%URI%", path}});
}

// The keyed text for a URI with "%URI%" filled by its own text, or the
// general one without a URI, where it stands for none.
String uriText(const wchar_t* key, const wchar_t* defaultText, const wchar_t* generalKey,
               const wchar_t* generalText, const IURI* uri) {
  if (!uri) {
    return fillPlaceholders(localize(String(generalKey), String(generalText)),
                            {{L"%URI%", String(kUnknownURI)}});
  }
  return fillPlaceholders(localize(String(key), String(defaultText)),
                          {{L"%URI%", uri->toString()}});
}

constexpr CURIError::Text kAsGiven = CURIError::Text::kAsGiven;

}  // namespace

CURIError::CURIError(const String& description, const IURI* uri, Text text)
    : CError(uriErrorText(description, uri, text), String("Error")),
      uri_(uri ? uri->clone() : P<IURI>()) {}

// Hands out the kept object itself, not a further clone, so a change made through it shows in this
// error too.
P<IURI> CURIError::getURI() const { return uri_; }

CFileError::CFileError(const String& description, const IURI* uri, Text text)
    : CURIError(description, uri, text) {}

// Without a URI the general text is used and getURI() returns null.
CFileNotFoundError::CFileNotFoundError()
    : CFileError(localize(String("quon.CFileNotFoundError.GeneralDesc"),
                          String(L"The file was not found.")),
                 nullptr) {}

CFileNotFoundError::CFileNotFoundError(const IURI* uri)
    : CFileError(
          fileText(L"quon.CFileNotFoundError.Desc", L"The file '%FILE%' was not found.", uri), uri,
          kAsGiven) {}

CFileAccessDeniedError::CFileAccessDeniedError(const IURI* uri)
    : CFileError(fileText(L"quon.CFileAccessDeniedError.Desc",
                          L"The access of the file '%FILE%' was denied.", uri),
                 uri, kAsGiven) {}

CURITypeNotSupportedError::CURITypeNotSupportedError(const IURI* uri)
    : CURIError(uriText(L"quon.CURITypeNotSupportedError.Desc",
                        L"This type of URI ('%URI%') is not supported.",
                        L"quon.CURITypeNotSupportedError.GeneralDesc",
                        L"This type URI is not supported.", uri),
                uri, kAsGiven) {}

CURIFormatError::CURIFormatError(const IURI* uri)
    : CURIError(
          uriText(L"quon.CURIFormatError.Desc", L"The URI ('%URI%') has an invalid format.",
                  L"quon.CURIFormatError.GeneralDesc", L"The URI has an invalid format.", uri),
          uri, kAsGiven) {}

CStreamError::CStreamError(const String& description, const IURI* uri, Text text)
    : CURIError(description, uri, text) {}

// This text is fixed and does not go through localize(), so stored translations do not affect it.
CStreamClosedError::CStreamClosedError()
    : CStreamError(String(L"The stream has been closed."), nullptr) {}

CEndOfStreamError::CEndOfStreamError()
    : CStreamError(String(L"Unexpected end of data stream."), nullptr) {}

CEndOfStreamError::CEndOfStreamError(const IURI* uri)
    : CStreamError(
          uri ? concatTexts({L"Unexpected end of data stream (uri: '", uri->toString(), L"')."})
              : String(L"Unexpected end of data stream."),
          uri, kAsGiven) {}

// Each class below repeats this override with its own type, so that a caught base reference can be
// copied without losing the derived class.
P<CException> CURIError::clone() const { return P<CException>::adopt(new CURIError(*this)); }
P<CException> CFileError::clone() const { return P<CException>::adopt(new CFileError(*this)); }
P<CException> CFileNotFoundError::clone() const {
  return P<CException>::adopt(new CFileNotFoundError(*this));
}
P<CException> CFileAccessDeniedError::clone() const {
  return P<CException>::adopt(new CFileAccessDeniedError(*this));
}
P<CException> CURITypeNotSupportedError::clone() const {
  return P<CException>::adopt(new CURITypeNotSupportedError(*this));
}
P<CException> CURIFormatError::clone() const {
  return P<CException>::adopt(new CURIFormatError(*this));
}
P<CException> CStreamError::clone() const { return P<CException>::adopt(new CStreamError(*this)); }
P<CException> CStreamClosedError::clone() const {
  return P<CException>::adopt(new CStreamClosedError(*this));
}
P<CException> CEndOfStreamError::clone() const {
  return P<CException>::adopt(new CEndOfStreamError(*this));
}

}  // namespace quon
