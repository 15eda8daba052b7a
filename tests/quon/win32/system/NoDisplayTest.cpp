#include <gtest/gtest.h>

#include "quon/core/errors/CError.h"
#include "quon/win32/system/System.h"
#include "tests/support/Strings.h"

namespace {

// Run without an X display, where Wine makes no window.
TEST(NoDisplayTest, SystemObjectFailsToMakeItsWindowAndTriesAgain) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      quon::getSystem();
      ADD_FAILURE() << "no error on attempt " << attempt;
    } catch (const quon::CError& error) {
      EXPECT_EQ(testing_support::wide(error.getDescription()), L"Error creating window.")
          << attempt;
    }
  }
}

}  // namespace
