#include "quon/core/stream/Base64.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <new>
#include <string>

#include "quon/core/internal/OverrideForTesting.h"
#include "quon/core/stream/CBase64OutStream.h"
#include "quon/text/StringSize.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::newMemoryStream;

TEST(Base64SizesTest, TextAndByteCountsOfEveryLength) {
  struct Case {
    const char* name;
    int n;
    std::int64_t text;  // characters of n bytes
    int bytes;          // bytes of n characters
  } cases[] = {
      {"nothing", 0, 0, 0},
      {"one", 1, 2, 0},
      {"two", 2, 3, 1},
      {"three", 3, 4, 2},
      {"four", 4, 6, 3},
      {"256 MiB, where 8n passes the int range", 1 << 28, 357913942, 201326592},
      {"512 MiB, where 6n passes it", 1 << 29, 715827883, 402653184},
      {"the largest int", INT_MAX, 2863311530LL, 1610612735},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(internal::base64TextLength(c.n), c.text);
    EXPECT_EQ(internal::base64DecodedLength(c.n), c.bytes);
  }
  EXPECT_GT(ran, 0);
}

// The text and its zero must fit the limit of a buffer; past it the flush
// raises std::bad_alloc and writes nothing, as a string too large would.
TEST(Base64SizesTest, AFlushPastTheBufferLimitRaisesBadAlloc) {
  struct Case {
    const char* name;
    int bytes;
    bool fits;
  } cases[] = {
      {"99 characters and the zero", 74, true},
      {"100 characters and the zero", 75, false},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    P<CMemoryIOStream> target = newMemoryStream();
    CBase64OutStream out(target);
    const std::string bytes(static_cast<std::size_t>(c.bytes), 'b');
    out.write(bytes.data(), c.bytes);
    {
      internal::OverrideForTesting<StringBufferLimit> lowered({100});
      if (c.fits) {
        out.flush();
      } else {
        EXPECT_THROW(out.flush(), std::bad_alloc);
      }
    }
    EXPECT_EQ(target->getSize(), c.fits ? 100 : 0);
  }
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace quon
