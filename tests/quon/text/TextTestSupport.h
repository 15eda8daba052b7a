#ifndef TESTS_QUON_TEXT_TEXTTESTSUPPORT_H
#define TESTS_QUON_TEXT_TEXTTESTSUPPORT_H

#include <cstdio>
#include <string>
#include <vector>

#include "quon/text/CString.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/ICharEncoding.h"
#include "quon/text/IString.h"
#include "quon/text/String.h"
#include "quon/text/WideLoops.h"

namespace quon {
namespace testing {

using CodePoints = std::vector<unsigned int>;
using Bytes = std::vector<unsigned char>;

// One of the five shared encodings, by the name the tests print.
struct EncodingChoice {
  const char* name;
  const P<ICharEncoding>& (*get)();
};

inline const std::vector<EncodingChoice>& allEncodings() {
  static const std::vector<EncodingChoice> encodings = {
      {"UTF-8", &getUTF8Encoding},      {"UTF-16", &getUTF16Encoding},
      {"UTF-32", &getUTF32Encoding},    {"Latin-1", &getLatin1Encoding},
      {"CodePage", &getCPEncoding},
  };
  return encodings;
}

// |codePoints| encoded in |encoding|, unencodable ones dropped.
inline Bytes encodeAll(const ICharEncoding& encoding, const CodePoints& codePoints) {
  Bytes bytes;
  for (unsigned int codePoint : codePoints) {
    int size = encoding.getEncodedSize(codePoint);
    if (size <= 0) continue;
    std::size_t at = bytes.size();
    bytes.resize(at + size);
    encoding.encode(codePoint, bytes.data(), static_cast<int>(bytes.size()),
                    static_cast<int>(at));
  }
  return bytes;
}

// A copied string of |bytes| in |encoding|, its length counted.
inline P<IString> makeString(ICharEncoding* encoding, const Bytes& bytes) {
  return CString::make(bytes.data(), static_cast<int>(bytes.size()), -1, false, encoding,
                       CString::COPY);
}

inline P<IString> makeString(ICharEncoding* encoding, const CodePoints& codePoints) {
  return makeString(encoding, encodeAll(*encoding, codePoints));
}

// Every code point a forward reader yields.
inline CodePoints readAll(const IString& text) {
  CodePoints codePoints;
  CodePointReader reader(text);
  while (reader.next()) codePoints.push_back(reader.current());
  return codePoints;
}

// The code points of |text| as UTF-16, for messages and comparisons.
inline std::wstring wide(const String& text) {
  String utf16 = String::toWCharString(text);
  return std::wstring(static_cast<const wchar_t*>(utf16->getData()),
                      static_cast<std::size_t>(utf16->getByteSize() / 2));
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
  for (bool plain : {false, true}) {
    bool before = wide::usePlainLoops(plain);
    body(plain ? "plain loops" : "wide loops");
    wide::usePlainLoops(before);
  }
}

}  // namespace testing
}  // namespace quon

#endif  // TESTS_QUON_TEXT_TEXTTESTSUPPORT_H
