#ifndef QUON_WIN32_WIDETEXT_H
#define QUON_WIN32_WIDETEXT_H

#include "quon/text/String.h"

namespace quon {
namespace win32 {

// A text as the zero-terminated UTF-16 that Windows calls take: the text
// itself when it is such a string, else a copy held by this object.
//
//   WideText path(uriToPath(uri, UriPathFallback::kEmptyString));
//   GetFileAttributesW(path.get());
class WideText {
 public:
  explicit WideText(const String& text)
      : wide_(text->isNull() ? String(static_cast<const wchar_t*>(nullptr))
                             : String::toWCharString(text)) {}
  // Null for the null string.
  const wchar_t* get() const {
    return wide_->isNull() ? nullptr : static_cast<const wchar_t*>(wide_->getData());
  }
  // In UTF-16 units, without the terminator.
  int length() const { return wide_->getByteSize() / 2; }

 private:
  String wide_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_WIDETEXT_H
