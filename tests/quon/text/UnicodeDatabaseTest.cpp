// Built into the program only when UnicodeData.txt is there at configure
// time (CMakeLists.txt), so a missing file fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "quon/text/UnicodeTable.h"

namespace quon {
namespace {

// The whole table against the database it was generated from.
class UnicodeDatabaseTest : public ::testing::Test {
 protected:
  struct Entry {
    int category = 0;
    int upper, lower, title;
  };

  void SetUp() override {
    std::string path = std::string("Z:") + QUON_UNICODE_DATA;
    for (char& ch : path)
      if (ch == '/') ch = '\\';
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr) << "no database at " << path;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
      std::vector<std::string> fields(1);
      for (const char* p = line; *p && *p != '\n' && *p != '\r'; ++p) {
        if (*p == ';')
          fields.emplace_back();
        else
          fields.back() += *p;
      }
      if (fields.size() != 15) continue;
      const int code = static_cast<int>(std::strtol(fields[0].c_str(), nullptr, 16));
      auto mapped = [&](const std::string& f) {
        return f.empty() ? code : static_cast<int>(std::strtol(f.c_str(), nullptr, 16));
      };
      entries_[code] = {categoryCode(fields[2]), mapped(fields[12]), mapped(fields[13]),
                        mapped(fields[14])};
    }
    std::fclose(file);
    ASSERT_FALSE(entries_.empty());
  }

  static int categoryCode(const std::string& name) {
    static const std::map<std::string, int> codes = {
        {"Lo", 0x10}, {"Lu", 0x11}, {"Ll", 0x12}, {"Lt", 0x13}, {"Lm", 0x14}, {"Mn", 0x21},
        {"Mc", 0x22}, {"Me", 0x23}, {"Nl", 0x30}, {"No", 0x30}, {"Nd", 0x31}, {"Po", 0x40},
        {"Pc", 0x41}, {"Pd", 0x42}, {"Ps", 0x43}, {"Pe", 0x44}, {"Pi", 0x45}, {"Pf", 0x46},
        {"So", 0x50}, {"Sm", 0x51}, {"Sc", 0x52}, {"Sk", 0x53}, {"Zs", 0x61}, {"Zl", 0x62},
        {"Zp", 0x63}, {"Cc", 0x71}, {"Cf", 0x72}, {"Cs", 0x73}, {"Co", 0x74},
    };
    auto it = codes.find(name);
    return it == codes.end() ? -1 : it->second;
  }

  // Code point -> fields, for every line of the database (a First/Last range
  // contributes its two ends).
  std::map<int, Entry> entries_;
};

TEST_F(UnicodeDatabaseTest, CountIsOnePastLastCodePointBelowPlane3) {
  auto last = entries_.lower_bound(0x30000);
  ASSERT_NE(last, entries_.begin());
  --last;
  EXPECT_EQ(UnicodeTable::instance().getCount(), last->first + 1);
}

TEST_F(UnicodeDatabaseTest, EveryCodePointMatches) {
  const UnicodeTable& table = UnicodeTable::instance();
  int mismatches = 0;
  for (int c = 0; c < table.getCount() && mismatches < 20; ++c) {
    auto it = entries_.find(c);
    const Entry e = it == entries_.end() ? Entry{0, c, c, c} : it->second;
    const int got[4] = {table.getCategory(c), table.mapUpper(c), table.mapLower(c),
                        table.mapTitle(c)};
    const int want[4] = {e.category, e.upper, e.lower, e.title};
    static const char* const kWhat[4] = {"category", "upper", "lower", "title"};
    for (int k = 0; k < 4; ++k) {
      if (got[k] == want[k]) continue;
      ++mismatches;
      ADD_FAILURE() << kWhat[k] << " of U+" << std::hex << std::uppercase << c << ": got " << got[k]
                    << ", database says " << want[k];
    }
  }
}

}  // namespace
}  // namespace quon
