// Case conversion and case-insensitive equality of whole strings against
// the simple mappings of UnicodeData.txt 4.0.0, in UTF-16 (direct unit
// path) and UTF-32 (reader path). Built into the program only when the file
// is there at configure time (CMakeLists.txt), so a missing file fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "quon/text/IString.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/StringForms.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::readAll;
using testing_support::storedString;

struct Mappings {
  CodePoints codePoints, upper, lower;
};

// Every code point listed on a line of its own, with its simple upper- and
// lower-case mappings (fields 12 and 13); surrogates and zero left out.
bool loadMappings(Mappings* out) {
  std::string path = std::string("Z:") + QUON_UNICODE_DATA;
  for (char& ch : path) {
    if (ch == '/') ch = '\\';
  }
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  char line[512];
  while (std::fgets(line, sizeof line, file)) {
    std::vector<std::string> fields(1);
    for (const char* p = line; *p && *p != '\n' && *p != '\r'; ++p) {
      if (*p == ';') {
        fields.emplace_back();
      } else {
        fields.back() += *p;
      }
    }
    if (fields.size() != 15) continue;
    unsigned int code = static_cast<unsigned int>(std::strtoul(fields[0].c_str(), nullptr, 16));
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) continue;
    auto mapped = [&](const std::string& f) {
      return f.empty() ? code : static_cast<unsigned int>(std::strtoul(f.c_str(), nullptr, 16));
    };
    out->codePoints.push_back(code);
    out->upper.push_back(mapped(fields[12]));
    out->lower.push_back(mapped(fields[13]));
  }
  std::fclose(file);
  return !out->codePoints.empty();
}

// The first index where |a| and |b| differ, for the failure message.
std::string firstDifference(const CodePoints& a, const CodePoints& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) {
      char text[64];
      std::snprintf(text, sizeof text, "at %u: %X, expected %X", static_cast<unsigned>(i), a[i],
                    b[i]);
      return text;
    }
  }
  return a.size() == b.size() ? "none" : "in length";
}

TEST(StringCaseDatabaseTest, WholeStringsMapAsTheDatabaseSays) {
  Mappings m;
  ASSERT_TRUE(loadMappings(&m)) << "no database at " << QUON_UNICODE_DATA;
  for (const P<ICharEncoding>* encoding : {&getUTF16Encoding(), &getUTF32Encoding()}) {
    CaseLabel label((*encoding)->getName());
    P<IString> text = storedString(**encoding, m.codePoints);
    ASSERT_TRUE(text);
    CodePoints lower = readAll(*text->toLowerCase());
    CodePoints upper = readAll(*text->toUpperCase());
    EXPECT_TRUE(lower == m.lower) << "lower " << firstDifference(lower, m.lower);
    EXPECT_TRUE(upper == m.upper) << "upper " << firstDifference(upper, m.upper);
    P<IString> lowered = storedString(**encoding, m.lower);
    EXPECT_TRUE(text->equalsIgnoreCase(lowered.get(), 0, -1));
    EXPECT_EQ(0, text->compareIgnoreCase(lowered.get(), 0, -1));
    EXPECT_EQ(0, text->findIgnoreCase(lowered.get(), 0).index);
  }
}

}  // namespace
}  // namespace quon
