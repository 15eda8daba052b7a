#ifndef TESTS_SUPPORT_STRINGFORMS_H
#define TESTS_SUPPORT_STRINGFORMS_H

// The forms a string operation's text argument comes in, and the check that
// a table row which skips the pairs of forms that cannot carry it still ran
// some.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Strings.h"

namespace testing_support {

// The forms a text argument comes in: a string in one of the five
// encodings, a zero-terminated UTF-16 text or a zero-terminated Latin-1 text.
struct TextForm {
  const char* name;
  // The string's encoding; null for the two C texts.
  const quon::P<quon::ICharEncoding>& (*encoding)();
  bool wide;
};

inline const std::vector<TextForm>& allTextForms() {
  static const std::vector<TextForm> forms = {
      {"UTF-8", &quon::getUTF8Encoding, false},   {"UTF-16", &quon::getUTF16Encoding, false},
      {"UTF-32", &quon::getUTF32Encoding, false}, {"Latin-1", &quon::getLatin1Encoding, false},
      {"CodePage", &quon::getCPEncoding, false},  {"wide text", nullptr, true},
      {"Latin-1 text", nullptr, false},
  };
  return forms;
}

// A string of |codePoints| in |encoding|, or null when the encoding cannot
// store them exactly.
inline quon::P<quon::IString> storedString(const quon::ICharEncoding& encoding,
                                           const CodePoints& codePoints) {
  quon::P<quon::IString> text = makeString(const_cast<quon::ICharEncoding*>(&encoding), codePoints);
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
      Bytes bytes = encodeAll(*quon::getUTF16Encoding(), codePoints);
      wide_.assign(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
      quon::P<quon::IString> check = makeString(quon::getUTF16Encoding().get(), bytes);
      kind_ = kWide;
      return readAll(*check) == codePoints;
    }
    for (unsigned int codePoint : codePoints) {
      if (codePoint > 0xFF) return false;
      latin1_.push_back(static_cast<char>(codePoint));
    }
    kind_ = kLatin1;
    return true;
  }

  // f(const wchar_t*), f(const char*) or f(const IString*), as the form is.
  template <class F>
  auto apply(F&& f) const {
    if (kind_ == kWide) return f(wide_.c_str());
    if (kind_ == kLatin1) return f(latin1_.c_str());
    return f(static_cast<const quon::IString*>(string_.get()));
  }

 private:
  enum Kind { kString, kWide, kLatin1 };
  Kind kind_ = kString;
  quon::P<quon::IString> string_;
  std::wstring wide_;
  std::string latin1_;
};

// "UTF-16 receiver, wide text argument" for failure messages.
inline std::string pairName(const char* receiver, const char* argument) {
  return std::string(receiver) + " receiver, " + argument + " argument";
}

// Counts the encoding pairs one table row ran over; a row that ran none,
// because no pair could carry its texts, fails when the object goes, named:
//
//   for (const Case& c : cases) {
//     RowRuns runs(c.name);
//     for (...) {
//       if (!carried) continue;
//       runs.ran();
//       EXPECT_...
//     }
//   }
class RowRuns {
 public:
  explicit RowRuns(std::string row) : row_(std::move(row)) {}
  ~RowRuns() { EXPECT_GT(count_, 0) << row_ << ": no encoding pair could carry this row"; }
  RowRuns(const RowRuns&) = delete;
  RowRuns& operator=(const RowRuns&) = delete;

  void ran() { ++count_; }
  int count() const { return count_; }

 private:
  std::string row_;
  int count_ = 0;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_STRINGFORMS_H
