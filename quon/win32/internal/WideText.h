#ifndef QUON_WIN32_INTERNAL_WIDETEXT_H
#define QUON_WIN32_INTERNAL_WIDETEXT_H

#include <string>

#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/String.h"

namespace quon {
namespace win32 {
namespace internal {

// What the reader of a WideText needs after its units.
enum class WideTextEnd {
  // A zero unit: for the calls that take a plain wchar_t pointer.
  kZeroTerminated,
  // Nothing, the units being read by length(): a UTF-16 text whose buffer
  // runs on (a substring) is borrowed as well instead of copied.
  kCounted,
};

// A text as the UTF-16 units that Windows calls take: the text itself,
// borrowed, when it already is such a string, else a copy held by this
// object. The object shares the text's buffer, so it may outlive the
// String it was made from.
//
//   const WideText path(uriToWin32Path(uri, UriPathFallback::kEmptyString));
//   GetFileAttributesW(path.get());
//   std::wstring name = WideText(entry->getName()).toWString();
class WideText {
 public:
  explicit WideText(const String& text, WideTextEnd end = WideTextEnd::kZeroTerminated)
      : wide_(end == WideTextEnd::kCounted && text->hasEncodingId(CUTF16CharEncoding::kId)
                  ? text
                  : String::toWCharString(text)),
        units_(wide_->isNull() ? nullptr : static_cast<const wchar_t*>(wide_->getData())),
        length_(wide_->getByteSize() / 2) {}

  // The units, zero-terminated unless made with kCounted; null for the null
  // string.
  const wchar_t* get() const { return units_; }
  // In UTF-16 units, without the terminator; 0 for the null string.
  int length() const { return length_; }
  // A copy of the units; empty for the null string.
  std::wstring toWString() const {
    return units_ ? std::wstring(units_, static_cast<std::size_t>(length_)) : std::wstring();
  }

 private:
  // Asked once: the string's accessors are virtual calls.
  String wide_;
  const wchar_t* units_;
  int length_;
};

// |count| UTF-16 units at |units| (-1: up to the zero unit) as a new
// string, so that the buffer a Windows call filled may go; null gives the
// null string.
//
//   wchar_t name[MAX_PATH];
//   String text = fromWide(name, static_cast<int>(GetModuleFileNameW(nullptr, name, MAX_PATH)));
inline String fromWide(const wchar_t* units, int count) {
  return String::copyWideChars(units, count);
}

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_WIDETEXT_H
