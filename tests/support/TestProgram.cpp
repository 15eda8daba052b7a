#include "tests/support/TestProgram.h"

#include <gtest/gtest.h>

#include "tests/support/CaseLabel.h"

namespace testing_support {

int RunTestProgram(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallCaseLabelPrinter();
  return RUN_ALL_TESTS();
}

}  // namespace testing_support
