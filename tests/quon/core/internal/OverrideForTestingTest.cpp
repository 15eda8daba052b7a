/*
 * Checks the scoped override through which a test replaces a table of functions or a flag. An
 * OverrideForTesting object puts its value in place while it lives and brings back the earlier one
 * when it ends; currentCalls reads the installed table, or the system's if there is none. Each
 * test leaves its scope with nothing installed, which the first test relies on.
 */
#include "quon/core/internal/OverrideForTesting.h"

#include <gtest/gtest.h>

#include <thread>

namespace quon {
namespace internal {
namespace {

// Three distinct answers, so the number returned tells which table was in use.
int systemAnswer() { return 1; }
int outerAnswer() { return 2; }
int innerAnswer() { return 3; }

// A seam of the pattern's shape: a table with its system() and current().
struct TestCalls {
  int (*answer)();

  // The static local gives the table one fixed address, which lets the tests tell by pointer
  // whether the system's table is current.
  static const TestCalls& system() {
    static const TestCalls calls = {&systemAnswer};
    return calls;
  }
  static const TestCalls& current() { return currentCalls<TestCalls>(); }
};

// A flag seam.
enum class Mode { kUsual, kForced };

TEST(OverrideForTestingTest, WithoutAnOverrideTheSystemTableIsCurrent) {
  EXPECT_EQ(OverrideForTesting<TestCalls>::installed(), nullptr);
  EXPECT_EQ(&TestCalls::current(), &TestCalls::system());
  EXPECT_EQ(TestCalls::current().answer(), 1);
}

TEST(OverrideForTestingTest, NestedOverridesEachRestoreTheOneBeforeThem) {
  {
    OverrideForTesting<TestCalls> outer(TestCalls{&outerAnswer});
    EXPECT_EQ(TestCalls::current().answer(), 2);
    {
      OverrideForTesting<TestCalls> inner(TestCalls{&innerAnswer});
      EXPECT_EQ(TestCalls::current().answer(), 3);
    }
    // Ending the inner override must bring back the outer table; clearing the slot would make the
    // system's table current and give 1.
    ASSERT_NE(OverrideForTesting<TestCalls>::installed(), nullptr)
        << "the inner override's end left no table in place";
    EXPECT_EQ(TestCalls::current().answer(), 2) << "the outer override's table, not the system's";
  }
  EXPECT_EQ(OverrideForTesting<TestCalls>::installed(), nullptr);
  EXPECT_EQ(&TestCalls::current(), &TestCalls::system());
}

TEST(OverrideForTestingTest, InstallsACopyOfTheTableItWasGiven) {
  TestCalls calls = {&outerAnswer};
  OverrideForTesting<TestCalls> fake(calls);
  // Changed only after the install: the override still answers 2, so the caller's table need not
  // outlive or match it.
  calls.answer = &innerAnswer;
  EXPECT_NE(&TestCalls::current(), &calls);
  EXPECT_EQ(TestCalls::current().answer(), 2);
}

// A slot left null is a function the described system lacks; it stays so.
TEST(OverrideForTestingTest, ANullSlotIsInstalledAsItIs) {
  OverrideForTesting<TestCalls> missing(TestCalls{nullptr});
  EXPECT_NE(&TestCalls::current(), &TestCalls::system());
  EXPECT_EQ(TestCalls::current().answer, nullptr);
}

TEST(OverrideForTestingTest, EachSeamTypeHasItsOwnSlot) {
  OverrideForTesting<Mode> forced(Mode::kForced);
  ASSERT_NE(OverrideForTesting<Mode>::installed(), nullptr);
  EXPECT_EQ(*OverrideForTesting<Mode>::installed(), Mode::kForced);
  // The Mode override leaves TestCalls alone, as the slot belongs to the type.
  EXPECT_EQ(&TestCalls::current(), &TestCalls::system());
  {
    OverrideForTesting<Mode> usual(Mode::kUsual);
    EXPECT_EQ(*OverrideForTesting<Mode>::installed(), Mode::kUsual);
  }
  EXPECT_EQ(*OverrideForTesting<Mode>::installed(), Mode::kForced);
}

TEST(OverrideForTestingTest, AnotherThreadReadsTheOverride) {
  OverrideForTesting<TestCalls> fake(TestCalls{&innerAnswer});
  int answer = 0;
  std::thread reader([&answer] { answer = TestCalls::current().answer(); });
  // Joining before the read makes the thread's write to answer visible here and keeps the two from
  // racing.
  reader.join();
  EXPECT_EQ(answer, 3);
}

}  // namespace
}  // namespace internal
}  // namespace quon
