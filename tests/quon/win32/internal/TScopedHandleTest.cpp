#include "quon/win32/internal/TScopedHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/CaseLabel.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

using testing_support::CaseLabel;

// A kind of handle whose values are numbers, -1 being none; the traits
// record every value they free.
struct RecordingTraits {
  using Handle = int;
  static std::vector<int>& closed() {
    static std::vector<int> values;
    return values;
  }
  static Handle invalid() noexcept { return -1; }
  static bool isValid(Handle handle) noexcept { return handle >= 0; }
  static void close(Handle handle) noexcept { closed().push_back(handle); }
};
using Recorded = TScopedHandle<RecordingTraits>;

TEST(TScopedHandleTest, FreesEachHandleOnceOnEveryWayOut) {
  struct Case {
    const char* name;
    std::function<void()> use;
    std::vector<int> closed;
  };
  const Case cases[] = {
      {"held to the end", [] { Recorded held(3); }, {3}},
      {"none", [] { Recorded none; }, {}},
      {"an invalid value", [] { Recorded invalid(-1); }, {}},
      {"replaced",
       [] {
         Recorded held(3);
         held.reset(4);
       },
       {3, 4}},
      {"reset to none",
       [] {
         Recorded held(3);
         held.reset();
         EXPECT_FALSE(held.isValid());
         EXPECT_EQ(held.get(), -1);
       },
       {3}},
      {"reset to the handle held",
       [] {
         Recorded held(3);
         held.reset(3);
       },
       {3}},
      {"detached",
       [] {
         Recorded held(3);
         EXPECT_EQ(held.detach(), 3);
         EXPECT_FALSE(held.isValid());
       },
       {}},
      {"received",
       [] {
         Recorded held(3);
         int* slot = held.receive();
         EXPECT_EQ(*slot, -1);
         *slot = 5;
         EXPECT_EQ(held.get(), 5);
       },
       {3, 5}},
      {"moved into a new owner",
       [] {
         Recorded from(3);
         Recorded to(std::move(from));
         EXPECT_FALSE(from.isValid());
         EXPECT_EQ(to.get(), 3);
       },
       {3}},
      {"moved over a held handle",
       [] {
         Recorded from(3);
         Recorded to(4);
         to = std::move(from);
         EXPECT_EQ(to.get(), 3);
       },
       {4, 3}},
      {"left by an exception",
       [] {
         try {
           Recorded held(3);
           throw 1;
         } catch (int) {
         }
       },
       {3}},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    RecordingTraits::closed().clear();
    c.use();
    EXPECT_EQ(RecordingTraits::closed(), c.closed);
  }
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
