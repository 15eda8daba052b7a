#include "tests/support/TestProgram.h"

#include <gtest/gtest.h>

#include "tests/support/CaseLabel.h"
#include "tests/support/Threads.h"

namespace testing_support {

int RunTestProgram(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallCaseLabelPrinter();
  const int result = RUN_ALL_TESTS();
  return OnlyThisThreadIsLeft("The test program") ? result : 1;
}

}  // namespace testing_support
