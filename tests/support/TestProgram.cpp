#include "tests/support/TestProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/CaseLabel.h"
#include "tests/support/Processes.h"

namespace testing_support {

namespace {

// Whether the process has no thread but the calling one; says why not on
// stderr.
bool onlyThisThreadIsLeft() {
  const std::optional<std::vector<DWORD>> others = OtherThreadIds();
  if (!others) {
    std::fprintf(stderr, "The threads of the test program cannot be listed (error %lu)\n",
                 GetLastError());
    return false;
  }
  if (others->empty()) return true;
  std::string text = "The test program ends with " + std::to_string(others->size()) +
                     " other thread(s) alive; under Wine an exit with a second thread alive "
                     "can crash the process, so every test ends the threads it starts:\n";
  for (DWORD id : *others) text += "  " + DescribeThread(id) + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  return false;
}

}  // namespace

int RunTestProgram(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  InstallCaseLabelPrinter();
  const int result = RUN_ALL_TESTS();
  return onlyThisThreadIsLeft() ? result : 1;
}

}  // namespace testing_support
