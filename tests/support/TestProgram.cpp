#include "tests/support/TestProgram.h"

#include <gtest/gtest.h>

#include "tests/support/CaseLabel.h"
#include "tests/support/Threads.h"

namespace testing_support {

int runTestProgram(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  installCaseLabelPrinter();
  const int result = RUN_ALL_TESTS();
  return onlyThisThreadIsLeft("The test program") ? result : 1;
}

}  // namespace testing_support
