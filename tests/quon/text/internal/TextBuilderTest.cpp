// The text builder across the edge of its own room: the same text whether it
// stays in the room, grows out of it or turns to UTF-8 on the way.
#include <gtest/gtest.h>

#include <string>

#include "quon/text/Encodings.h"
#include "quon/text/internal/TextBuilder.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace internal {
namespace {

using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;
using testing_support::readAll;

TEST(TextBuilderTest, TextsOnBothSidesOfTheRoomAreWhatWasAppended) {
  struct Case {
    const char* name;
    int letters;     // Latin-1 letters appended seven at a time
    int repeated;    // then that many "-"
    bool surrogate;  // then U+D800, which UTF-16 cannot hold, and "z"
  } cases[] = {
      {"short", 10, 0, false},
      {"filling the room", 120, 4, false},
      {"just beyond the room", 121, 4, false},
      {"far beyond the room", 700, 300, false},
      {"UTF-8 within the room", 20, 2, true},
      {"UTF-8 at the edge of the room", 120, 3, true},
      {"UTF-8 beyond the room", 400, 10, true},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    CodePoints expected;
    TextBuilder builder(getUTF16Encoding());
    for (int done = 0; done < c.letters; done += 7) {
      std::string chunk;
      for (int i = done; i < c.letters && i < done + 7; ++i) {
        chunk += static_cast<char>('a' + i % 26);
        expected.push_back(static_cast<unsigned int>('a' + i % 26));
      }
      builder.appendLatin1(chunk.data(), static_cast<int>(chunk.size()));
    }
    builder.appendRepeated('-', c.repeated);
    expected.insert(expected.end(), static_cast<std::size_t>(c.repeated), '-');
    if (c.surrogate) {
      builder.appendCodePoint(0xD800);
      builder.appendCodePoint('z');
      expected.insert(expected.end(), {0xD800, 'z'});
    }
    EXPECT_EQ(static_cast<int>(expected.size()), builder.length());
    P<IString> built = builder.finish();
    EXPECT_EQ(hex(expected), hex(readAll(*built)));
    EXPECT_EQ(static_cast<int>(expected.size()), built->getLength());
    EXPECT_EQ(c.surrogate ? getUTF8Encoding().get() : getUTF16Encoding().get(),
              built->getEncoding().get());
    EXPECT_TRUE(built->isZeroTerminated());
    const unsigned char* data = static_cast<const unsigned char*>(built->getData());
    const int size = built->getByteSize();
    EXPECT_EQ(0, data[size]);
    if (!c.surrogate) {
      EXPECT_EQ(0, data[size + 1]);
    }
  }
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace internal
}  // namespace quon
