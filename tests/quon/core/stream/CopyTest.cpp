#include <gtest/gtest.h>

#include <vector>

#include "quon/core/CurrentThread.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/internal/OverrideForTesting.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::contentOf;
using testing_support::CountingCanceller;
using testing_support::CScriptedSource;
using testing_support::newMemoryStream;

P<CScriptedSource> newSource(std::vector<std::string> chunks) {
  return P<CScriptedSource>::adopt(new CScriptedSource(std::move(chunks)));
}

// Records the sleeps asked for instead of sleeping, while it lives.
class RecordedSleeps {
 public:
  RecordedSleeps() : sleep_(internal::CurrentThreadCalls{&record}) { requests().clear(); }
  static std::vector<unsigned>& requests() {
    static std::vector<unsigned> list;
    return list;
  }

 private:
  static void record(unsigned milliseconds) { requests().push_back(milliseconds); }
  internal::OverrideForTesting<internal::CurrentThreadCalls> sleep_;
};

TEST(CopyTest, CopyToFromAStreamAtItsEndWritesNothingAndAsksNoCanceller) {
  P<CScriptedSource> source = newSource({});
  P<CMemoryIOStream> target = newMemoryStream();
  CountingCanceller canceller(100);
  char buffer[16];
  source->copyTo(target.get(), buffer, sizeof buffer, &canceller);
  // The end check comes first: an empty script is at its end before any read, so neither the
  // canceller nor read() is reached.
  EXPECT_EQ(canceller.asked, 0);
  EXPECT_TRUE(source->readCounts.empty());
  EXPECT_EQ(target->getSize(), 0);
}

TEST(CopyTest, CopyFromWaitsOneHundredMillisecondsForEveryEmptyRead) {
  RecordedSleeps sleeps;
  P<CScriptedSource> source = newSource({"", "", "abc", "defg"});
  P<CMemoryIOStream> target = newMemoryStream();
  // With a null buffer the copy finds its own room of the given size, 8 bytes here.
  target->copyFrom(source.get(), nullptr, 8, nullptr);
  EXPECT_EQ(contentOf(target.get()), "abcdefg");
  // The two empty chunks cost one wait each. The chunks with data cost none, and isEnd() ends the
  // loop without a fifth read.
  EXPECT_EQ(RecordedSleeps::requests(), (std::vector<unsigned>{100, 100}));
  EXPECT_EQ(source->readCounts, (std::vector<int>{8, 8, 8, 8}));
}

TEST(CopyTest, CancellerIsAskedBeforeEveryReadAndStopsTheCopy) {
  RecordedSleeps sleeps;
  struct Case {
    const char* name;
    bool copyTo;
    int stopAfter;
  };
  const Case kCases[] = {
      {"copyTo, stop at once", true, 0},
      {"copyTo, stop after 2", true, 2},
      {"copyFrom, stop at once", false, 0},
      {"copyFrom, stop after 2", false, 2},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CScriptedSource> source = newSource({"a", "b", "c", "d"});
    P<CMemoryIOStream> target = newMemoryStream();
    CountingCanceller canceller(c.stopAfter);
    char buffer[4];
    if (c.copyTo) {
      source->copyTo(target.get(), buffer, sizeof buffer, &canceller);
    } else {
      target->copyFrom(source.get(), buffer, sizeof buffer, &canceller);
    }
    EXPECT_EQ(canceller.asked, c.stopAfter + 1);
    EXPECT_EQ(static_cast<int>(source->readCounts.size()), c.stopAfter);
    EXPECT_EQ(contentOf(target.get()), std::string("abcd", static_cast<std::size_t>(c.stopAfter)));
    ++ran;
  }
  EXPECT_EQ(ran, 4);
}

TEST(CopyTest, CopyToWritesEveryReadItsCountEvenZero) {
  P<CScriptedSource> source = newSource({"xy", "", "z"});
  P<CMemoryIOStream> target = newMemoryStream();
  // The buffer must hold the longest chunk, "xy", because the source copies a chunk whole.
  char buffer[2];
  source->copyTo(target.get(), buffer, sizeof buffer, nullptr);
  EXPECT_EQ(contentOf(target.get()), "xyz");
  EXPECT_EQ(source->readCounts.size(), 3u);
}

TEST(CopyTest, BufferSizeBelowOneIsRefusedAtOnce) {
  int ran = 0;
  for (int size : {0, -1}) {
    CaseLabel label(size);
    P<CScriptedSource> source = newSource({"data"});
    P<CMemoryIOStream> target = newMemoryStream();
    EXPECT_TRUE(testing_support::finishesWithin(5000, [source, target, size] {
      EXPECT_THROW(source->copyTo(target.get(), nullptr, size, nullptr), CInvalidArgError);
      EXPECT_THROW(target->copyFrom(source.get(), nullptr, size, nullptr), CInvalidArgError);
    }));
    EXPECT_TRUE(source->readCounts.empty());
    ++ran;
  }
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace quon
