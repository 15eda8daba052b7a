// The URI family: every constructor fills its own placeholders first and
// hands the text to CURIError, which fills "%URI%" with the Windows path.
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

String pathOf(const IURI* uri) { return systemUriToWin32Path(uri, UriPathFallback::kUriText); }

String uriErrorText(const String& description, const IURI* uri) {
  // Converted only when the text asks for it: a URI that has no Windows
  // path raises while converting, which must not hit every URI error.
  if (description->isNull() || description->find(L"%URI%", 0).isEnd()) return description;
  return replaceAll(description, L"%URI%", uri ? pathOf(uri) : String(L"<uri unknown>"));
}

// The keyed text with "%FILE%" filled by the path of |uri|.
String fileText(const wchar_t* key, const wchar_t* defaultText, const IURI* uri) {
  QUON_DCHECK(uri);
  return replaceAll(localize(String(key), String(defaultText)), L"%FILE%", pathOf(uri));
}

// The keyed text for a URI, "%URI%" filled by its own text, or the general
// one without a URI.
String uriText(const wchar_t* key, const wchar_t* defaultText, const wchar_t* generalKey,
               const wchar_t* generalText, const IURI* uri) {
  if (!uri) return localize(String(generalKey), String(generalText));
  return replaceAll(localize(String(key), String(defaultText)), L"%URI%", uri->toString());
}

}  // namespace

CURIError::CURIError(const String& description, const IURI* uri)
    : CError(uriErrorText(description, uri), String("Error")),
      uri_(uri ? uri->clone() : P<IURI>()) {}

P<IURI> CURIError::getURI() const { return uri_; }

CFileError::CFileError(const String& description, const IURI* uri) : CURIError(description, uri) {}

CFileNotFoundError::CFileNotFoundError()
    : CFileError(localize(String("quon.CFileNotFoundError.GeneralDesc"),
                          String(L"The file was not found.")),
                 nullptr) {}

CFileNotFoundError::CFileNotFoundError(const IURI* uri)
    : CFileError(
          fileText(L"quon.CFileNotFoundError.Desc", L"The file '%FILE%' was not found.", uri),
          uri) {}

CFileAccessDeniedError::CFileAccessDeniedError(const IURI* uri)
    : CFileError(fileText(L"quon.CFileAccessDeniedError.Desc",
                          L"The access of the file '%FILE%' was denied.", uri),
                 uri) {}

CURITypeNotSupportedError::CURITypeNotSupportedError(const IURI* uri)
    : CURIError(uriText(L"quon.CURITypeNotSupportedError.Desc",
                        L"This type of URI ('%URI%') is not supported.",
                        L"quon.CURITypeNotSupportedError.GeneralDesc",
                        L"This type URI is not supported.", uri),
                uri) {}

CURIFormatError::CURIFormatError(const IURI* uri)
    : CURIError(
          uriText(L"quon.CURIFormatError.Desc", L"The URI ('%URI%') has an invalid format.",
                  L"quon.CURIFormatError.GeneralDesc", L"The URI has an invalid format.", uri),
          uri) {}

CStreamError::CStreamError(const String& description, const IURI* uri)
    : CURIError(description, uri) {}

CStreamClosedError::CStreamClosedError()
    : CStreamError(String(L"The stream has been closed."), nullptr) {}

CEndOfStreamError::CEndOfStreamError()
    : CStreamError(String(L"Unexpected end of data stream."), nullptr) {}

CEndOfStreamError::CEndOfStreamError(const IURI* uri)
    : CStreamError(
          uri ? concatTexts({L"Unexpected end of data stream (uri: '", uri->toString(), L"')."})
              : String(L"Unexpected end of data stream."),
          uri) {}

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
