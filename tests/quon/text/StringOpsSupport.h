#ifndef TESTS_QUON_TEXT_STRINGOPSSUPPORT_H
#define TESTS_QUON_TEXT_STRINGOPSSUPPORT_H

#include <string>
#include <vector>

#include "tests/quon/text/TextTestSupport.h"

namespace quon {
namespace testing {

// The forms a text argument comes in: a string in one of the five
// encodings, a zero-terminated UTF-16 text or a zero-terminated Latin-1 text.
struct TextForm {
  const char* name;
  // The string's encoding; null for the two C texts.
  const P<ICharEncoding>& (*encoding)();
  bool wide;
};

inline const std::vector<TextForm>& allTextForms() {
  static const std::vector<TextForm> forms = {
      {"UTF-8", &getUTF8Encoding, false},   {"UTF-16", &getUTF16Encoding, false},
      {"UTF-32", &getUTF32Encoding, false}, {"Latin-1", &getLatin1Encoding, false},
      {"CodePage", &getCPEncoding, false},  {"wide text", nullptr, true},
      {"Latin-1 text", nullptr, false},
  };
  return forms;
}

// A string of |codePoints| in |encoding|, or null when the encoding cannot
// store them exactly.
inline P<IString> storedString(const ICharEncoding& encoding, const CodePoints& codePoints) {
  P<IString> text = makeString(const_cast<ICharEncoding*>(&encoding), codePoints);
  return readAll(*text) == codePoints ? text : nullptr;
}

// One argument in one form, with the storage it points into.
class TextArg {
 public:
  // False when the form cannot carry |codePoints| exactly.
  bool make(const TextForm& form, const CodePoints& codePoints) {
    if (form.encoding) {
      string_ = storedString(*form.encoding(), codePoints);
      return string_.get() != nullptr;
    }
    for (unsigned int codePoint : codePoints) {
      if (codePoint == 0) return false;
    }
    if (form.wide) {
      Bytes bytes = encodeAll(*getUTF16Encoding(), codePoints);
      wide_.assign(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
      P<IString> check = makeString(getUTF16Encoding().get(), bytes);
      kind_ = WIDE;
      return readAll(*check) == codePoints;
    }
    for (unsigned int codePoint : codePoints) {
      if (codePoint > 0xFF) return false;
      latin1_.push_back(static_cast<char>(codePoint));
    }
    kind_ = LATIN1;
    return true;
  }

  // f(const wchar_t*), f(const char*) or f(const IString*), as the form is.
  template <class F>
  auto apply(F&& f) const {
    if (kind_ == WIDE) return f(wide_.c_str());
    if (kind_ == LATIN1) return f(latin1_.c_str());
    return f(static_cast<const IString*>(string_.get()));
  }

 private:
  enum Kind { STRING, WIDE, LATIN1 };
  Kind kind_ = STRING;
  P<IString> string_;
  std::wstring wide_;
  std::string latin1_;
};

// "UTF-16 receiver, wide text argument" for failure messages.
inline std::string pairName(const char* receiver, const char* argument) {
  return std::string(receiver) + " receiver, " + argument + " argument";
}

}  // namespace testing
}  // namespace quon

#endif  // TESTS_QUON_TEXT_STRINGOPSSUPPORT_H
