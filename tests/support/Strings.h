#ifndef TESTS_SUPPORT_STRINGS_H
#define TESTS_SUPPORT_STRINGS_H

// Helpers of the tests of the library's strings: code points, encodings,
// and the text of a string for messages and comparisons. Named like the
// library's own operations (lower camel case).

#include <cstdio>
#include <string>
#include <vector>

#include "quon/core/internal/OverrideForTesting.h"
#include "quon/text/CString.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"
#include "quon/text/internal/WideLoops.h"

namespace testing_support {

using CodePoints = std::vector<unsigned int>;
using Bytes = std::vector<unsigned char>;

// One of the five shared encodings, by the name the tests print.
struct EncodingChoice {
  const char* name;
  const quon::P<quon::ICharEncoding>& (*get)();
};

inline const std::vector<EncodingChoice>& allEncodings() {
  static const std::vector<EncodingChoice> encodings = {
      {"UTF-8", &quon::getUTF8Encoding},   {"UTF-16", &quon::getUTF16Encoding},
      {"UTF-32", &quon::getUTF32Encoding}, {"Latin-1", &quon::getLatin1Encoding},
      {"CodePage", &quon::getCPEncoding},
  };
  return encodings;
}

// |codePoints| encoded in |encoding|, unencodable ones dropped.
inline Bytes encodeAll(const quon::ICharEncoding& encoding, const CodePoints& codePoints) {
  Bytes bytes;
  for (unsigned int codePoint : codePoints) {
    int size = encoding.getEncodedSize(codePoint);
    if (size <= 0) continue;
    std::size_t at = bytes.size();
    bytes.resize(at + size);
    encoding.encode(codePoint, bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(at));
  }
  return bytes;
}

// A copied string of |bytes| in |encoding|, its length counted.
inline quon::P<quon::IString> makeString(quon::ICharEncoding* encoding, const Bytes& bytes) {
  return quon::CString::make(bytes.data(), static_cast<int>(bytes.size()), -1, false, encoding,
                             quon::CString::kCopy);
}

inline quon::P<quon::IString> makeString(quon::ICharEncoding* encoding,
                                         const CodePoints& codePoints) {
  return makeString(encoding, encodeAll(*encoding, codePoints));
}

// Every code point a forward reader yields.
inline CodePoints readAll(const quon::IString& text) {
  CodePoints codePoints;
  quon::CodePointReader reader(text);
  while (reader.next()) codePoints.push_back(reader.current());
  return codePoints;
}

// The code points of |text| as UTF-16, all of them (a zero included), for
// messages and comparisons.
inline std::wstring wide(const quon::String& text) {
  quon::String utf16 = quon::String::toWCharString(text);
  return std::wstring(static_cast<const wchar_t*>(utf16->getData()),
                      static_cast<std::size_t>(utf16->getByteSize() / 2));
}

// |text| with each UTF-16 unit cut to a byte: for ASCII texts in messages
// and comparisons.
inline std::string narrow(const quon::String& text) {
  const std::wstring units = wide(text);
  return std::string(units.begin(), units.end());
}

// The string of |text|; the null string for null.
inline quon::String orNull(const wchar_t* text) {
  return text ? quon::String(text) : quon::String();
}

// A string of every unit of |value|, a zero included.
inline quon::String text(const std::wstring& value) {
  return quon::String::copyWideChars(value.data(), static_cast<int>(value.size()));
}

inline std::string hex(const CodePoints& codePoints) {
  std::string text;
  char item[16];
  for (unsigned int codePoint : codePoints) {
    std::snprintf(item, sizeof item, "%s%X", text.empty() ? "" : " ", codePoint);
    text += item;
  }
  return "[" + text + "]";
}

// Runs |body|(path name) once with the wide (SSE2) loops, as the processor
// allows, and once with the plain loops forced, so that both paths meet the
// same cases.
template <class Body>
void forBothLoops(Body body) {
  using quon::internal::ScanLoops;
  for (ScanLoops loops : {ScanLoops::kAsTheProcessorAllows, ScanLoops::kPlain}) {
    quon::internal::OverrideForTesting<ScanLoops> forced(loops);
    body(loops == ScanLoops::kPlain ? "plain loops" : "wide loops");
  }
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_STRINGS_H
